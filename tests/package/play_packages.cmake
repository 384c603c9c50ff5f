# tools/play.sh installs only what playing needs: its list holds no browser, no web or
# sanitizer toolchain, no test or packaging tool.
#   cmake -DSRC=<source folder> -P play_packages.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND bash ${SRC}/tools/setup-debian.sh list-play
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "setup-debian.sh list-play failed: ${err}")
endif()
string(REPLACE "\n" ";" packages "${out}")
list(FILTER packages EXCLUDE REGEX "^$")
if(NOT "libsdl2-dev" IN_LIST packages OR NOT "cmake" IN_LIST packages)
  message(FATAL_ERROR "the play list lacks the desktop build: ${packages}")
endif()
set(bad)
foreach(p IN LISTS packages)
  if(p MATCHES "emscripten|chromium|firefox|webkit|^clang|^llvm|libclang|nodejs|^npm$|gtest|gmock|benchmark|lintian|devscripts|ffmpeg|xvfb|appstream")
    list(APPEND bad ${p})
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "the play list holds what only tests or the web build need: ${bad}")
endif()
