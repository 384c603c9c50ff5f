# The monkey (random play from several starting points, checking the game's rules) and, in a
# clang build with MZ_FUZZ, the fuzz targets. tools/test-reliability.sh runs them at length.
add_executable(mz_monkey ${CMAKE_CURRENT_SOURCE_DIR}/monkey/monkey.cpp)
target_link_libraries(mz_monkey PRIVATE app)
target_compile_options(mz_monkey PRIVATE ${MZ_WARNINGS})
target_compile_definitions(mz_monkey PRIVATE
  MZ_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures" MZ_TEST_ASSETS="${MZ_ASSET_DIR}")
add_dependencies(mz_monkey mz_images mz_assets)
add_test(NAME monkey.short COMMAND mz_monkey --taps 400 --seeds 1)

option(MZ_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(MZ_FUZZ)
  # Coverage for the readers the targets feed. Not everywhere: clang 14 cannot build coroutines
  # with both the undefined-behaviour sanitizer and coverage.
  set(MZ_FUZZED_SOURCES data/StoredLists.cpp platform/SceneLoader.cpp platform/SceneJson.cpp
      platform/Binder.cpp platform/Prefs.cpp app/ScriptDriver.cpp app/StateDoc.cpp)
  list(TRANSFORM MZ_FUZZED_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/)
  set_source_files_properties(${MZ_FUZZED_SOURCES} DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
  foreach(target script scene lists)
    add_executable(fuzz_${target} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_${target}.cpp)
    target_link_libraries(fuzz_${target} PRIVATE app)
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_compile_definitions(fuzz_${target} PRIVATE MZ_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  endforeach()
endif()
