# The browser build: configured by tools/build-web.sh with Emscripten (emcmake), without the
# desktop and SQLite, with C++ exceptions on (the script driver and the JSON reader use them). It makes web/game.js + game.wasm + game.data (the scene files and
# the list of pictures and sounds) and the same in web-test/ with the test hooks; tools/build-web.sh
# puts the two sites together.
if(NOT EMSCRIPTEN)
  return()
endif()

set(MZ_WEB_VFS ${CMAKE_BINARY_DIR}/vfs)

# Clang warns of the inner braces of std::array initialisers, which g++ (the desktop's
# compiler) accepts quietly; the code is the same, so that one warning is off here.
foreach(t platform game backend_headless backend_ads backend_web app)
  if(TARGET ${t})
    target_compile_options(${t} PRIVATE -Wno-missing-braces)
  endif()
endforeach()

target_compile_options(backend_web PRIVATE -Wno-dollar-in-identifier-extension)  # EM_JS
# Two games from the same libraries: the players' (web/, for build-web/site/) and the test
# site's (web-test/, for build-web/site-test/), which adds the hooks the browser tests drive
# (src/app/web/WebTestHooks.cpp) and so links the script driver and the headless app.
# C++ exceptions (the compile flag comes from tools/build-web.sh, the same for every target).
set(MZ_WEB_EXCEPTIONS -fwasm-exceptions CACHE STRING "C++ exceptions: -fwasm-exceptions or -fexceptions (JS)")
set(MZ_WEB_EXPORTS "'_main','_mz_start','_mz_frame','_mz_pointer','_mz_key','_mz_pause','_mz_resize','_mz_redraw','_mz_storage_done','_malloc','_free'")
set(MZ_WEB_TEST_EXPORTS "'_mz_run_script','_mz_find_button','_mz_state','_mz_set_prefs'")
function(mz_web_game target dir exports)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/src/app/web/WebApp.cpp ${ARGN})
  # backend_web (cmake/layers.cmake) holds the page interface.
  target_link_libraries(${target} PRIVATE app backend_web)
  # The functions the page calls live in backend_web: the whole library goes in.
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:backend_web> "LINKER:--no-whole-archive")
  target_compile_options(${target} PRIVATE ${MZ_WARNINGS} -Wno-dollar-in-identifier-extension -Wno-missing-braces)
  # Store addresses open the store's web page (the desktop's setting, cmake/player.cmake).
  target_compile_definitions(${target} PRIVATE MZ_STORE_WEB_URL="${MZ_STORE_WEB_URL}")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME game SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${dir})
  target_link_options(${target} PRIVATE
    ${MZ_WEB_EXCEPTIONS} -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
    "-sEXPORTED_FUNCTIONS=[${exports}]"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
    --preload-file ${MZ_WEB_VFS}@/assets)
  add_dependencies(${target} mz_web_vfs)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${MZ_WEB_VFS}.stamp)
endfunction()
mz_web_game(mizunagi_web web "${MZ_WEB_EXPORTS}")
mz_web_game(mizunagi_web_test web-test "${MZ_WEB_EXPORTS},${MZ_WEB_TEST_EXPORTS}"
  ${PROJECT_SOURCE_DIR}/src/app/web/WebTestHooks.cpp)

# The file tree the game reads: scene files as they are and one list of the pictures
# and sounds with the sounds' lengths (the page fetches the pictures and sounds themselves).
add_custom_target(mz_web_vfs
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/make_vfs.py ${MZ_ASSET_DIR} ${MZ_WEB_VFS}
  BYPRODUCTS ${MZ_WEB_VFS}.stamp DEPENDS mz_images mz_assets VERBATIM)
# The desktop program and its package files are not wanted in the browser build (checked once
# the whole project is read, since the package rules come later).
function(mz_web_skip_desktop)
  foreach(t mizunagi mz_package_files)
    if(TARGET ${t})
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL mz_web_skip_desktop)
