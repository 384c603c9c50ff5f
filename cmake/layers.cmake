# The layers as build targets. Each library links only what its layer may use, so only the
# backends see the SDL, SQLite and fontconfig headers; tools/check-includes.cmake (a test)
# catches a file that includes another layer's files.
#
#   platform          engine, view tree, scenes, tweens, tasks, the service interfaces
#   game              controllers, floor by floor (tools/check-includes.cmake) -> platform
#                     data, services, title, ending, core, rooms, game (the controller list)
#   backend_headless  simulated audio, ads and network                       -> platform
#   backend_ads       the house ads the window and the browser show         -> platform
#   backend_sqlite    the stored settings on disk (MZ_SQLITE)                -> platform, SQLite
#   backend_sdl       window renderer, fonts, audio, keys (MZ_DESKTOP)       -> platform, backend_ads, SDL2, fontconfig
#   backend_web       the page interface and what runs on it (Emscripten)   -> platform, backend_ads
#   app               command line, desktop start-up and loop, script driver -> all of the above

# A static library of every source under the given folders of src/.
function(mz_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  set(globs)
  foreach(dir ${L_DIRS})
    list(APPEND globs ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  target_compile_options(${name} PRIVATE ${MZ_WARNINGS})
endfunction()

mz_layer(platform DIRS platform LINKS nlohmann_json::nlohmann_json)

mz_layer(game DIRS data services title ending core rooms game LINKS platform)
# Outside addresses and ad units are build settings, never stored or typed in code.
target_compile_definitions(game PUBLIC
  MZ_REWARDED_UNIT="${MZ_REWARDED_UNIT}" MZ_INTERSTITIAL_UNIT="${MZ_INTERSTITIAL_UNIT}"
  MZ_BANNER_UNIT="${MZ_BANNER_UNIT}" MZ_APP_ID="${MZ_APP_ID}"
  MZ_PRIVACY_URL="${MZ_PRIVACY_URL}" MZ_SHARE_URL="${MZ_SHARE_URL}"
  MZ_OTHER_APP_ID="${MZ_OTHER_APP_ID}")

mz_layer(backend_headless DIRS backends/headless LINKS platform)
mz_layer(backend_ads DIRS backends/ads LINKS platform)
set(MZ_BACKENDS backend_headless backend_ads)
if(MZ_SQLITE)
  mz_layer(backend_sqlite DIRS backends/sqlite LINKS platform PkgConfig::SQLITE3)
  list(APPEND MZ_BACKENDS backend_sqlite)
endif()
if(MZ_DESKTOP)
  mz_layer(backend_sdl DIRS backends/sdl LINKS platform backend_ads PkgConfig::SDL2 PkgConfig::FONTCONFIG)
  list(APPEND MZ_BACKENDS backend_sdl)
endif()
if(EMSCRIPTEN)
  mz_layer(backend_web DIRS backends/web LINKS platform backend_ads)
  list(APPEND MZ_BACKENDS backend_web)
endif()

# The app: every src/app file but main.cpp, with one of each pair of build-dependent files.
file(GLOB MZ_APP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
list(FILTER MZ_APP_SOURCES EXCLUDE REGEX "/(main|DesktopApp|NoDesktop|SettingsSqlite|SettingsMemory)\\.cpp$")
if(MZ_DESKTOP)
  list(APPEND MZ_APP_SOURCES src/app/DesktopApp.cpp)
else()
  list(APPEND MZ_APP_SOURCES src/app/NoDesktop.cpp)
endif()
if(MZ_SQLITE)
  list(APPEND MZ_APP_SOURCES src/app/SettingsSqlite.cpp)
else()
  list(APPEND MZ_APP_SOURCES src/app/SettingsMemory.cpp)
endif()
add_library(app STATIC ${MZ_APP_SOURCES})
target_link_libraries(app PUBLIC game ${MZ_BACKENDS})
target_compile_options(app PRIVATE ${MZ_WARNINGS})
target_compile_definitions(app PUBLIC MZ_VERSION="${PROJECT_VERSION}")
target_compile_definitions(app PRIVATE
  MZ_INSTALLED_ASSETS="${CMAKE_INSTALL_PREFIX}/${MZ_INSTALL_ASSETSDIR}")
if(MZ_DEV_AIDS)
  target_compile_definitions(app PRIVATE MZ_DEV_AIDS=1)
endif()

add_executable(mizunagi src/app/main.cpp)
target_link_libraries(mizunagi PRIVATE app)
target_compile_options(mizunagi PRIVATE ${MZ_WARNINGS})

# Drops from a list of test or benchmark sources those that include a backend this build leaves
# out (MZ_DESKTOP: SDL and backends/sdl; MZ_SQLITE: SQLite and backends/sqlite).
function(mz_without_missing_backends var)
  set(missing)
  if(NOT MZ_DESKTOP)
    list(APPEND missing "<SDL" "<fontconfig/" "\"backends/sdl/")
  endif()
  if(NOT MZ_SQLITE)
    list(APPEND missing "<sqlite3" "\"backends/sqlite/")
  endif()
  set(kept)
  foreach(file IN LISTS ${var})
    # The file's include lines as one text: a marker found anywhere in it leaves the file out.
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    set(keep TRUE)
    foreach(m IN LISTS missing)
      string(FIND "${includes}" "${m}" at)
      if(NOT at EQUAL -1)
        set(keep FALSE)
        break()
      endif()
    endforeach()
    if(keep)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()
