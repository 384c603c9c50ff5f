# nlohmann-json for the browser build: the header-only library from the build machine, seen
# through a folder of its own so the compiler does not pick up the machine's C headers.
set(_mz_json_inc ${CMAKE_BINARY_DIR}/web-json-include)
if(NOT EXISTS ${_mz_json_inc}/nlohmann)
  file(MAKE_DIRECTORY ${_mz_json_inc})
  file(CREATE_LINK /usr/include/nlohmann ${_mz_json_inc}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_mz_json_inc})
endif()
set(nlohmann_json_FOUND TRUE)
