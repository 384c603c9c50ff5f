# The release settings check: a file of real values passes, and each kind of placeholder or
# fault is refused with a message naming the setting; tools/package.sh --release stops on
# such a file before it builds anything.
#   cmake -DSRC=<source folder> -DWORK=<scratch folder> -P release_settings.cmake
cmake_minimum_required(VERSION 3.20)
set(good
"# real values
MZ_PACKAGE_CONTACT = Kazue Mori <kazue@mizunagi.jp>
MZ_DEVELOPER = Mizunagi Studio
MZ_HOME_URL = https://mizunagi.jp/ryokan
MZ_SHARE_URL = https://mizunagi.jp/r
MZ_PRIVACY_URL = https://mizunagi.jp/privacy
MZ_SCREENSHOT_URL = https://mizunagi.jp/ryokan/screenshots
MZ_APP_ID = jp.mizunagi.ryokan
MZ_OTHER_APP_ID = jp.mizunagi.onsen
MZ_STORE_WEB_URL = https://play.google.com/store/apps/details?id=
MZ_PLACEHOLDERS =
")
file(MAKE_DIRECTORY "${WORK}")

# name | text replaced in the good file | its replacement | what the refusal must say ("" = passes)
set(cases
  "real values|||no placeholder"
  "a path named test|https://mizunagi.jp/r|https://mizunagi.jp/test|no placeholder"
  "example domain|https://mizunagi.jp/privacy|https://mizunagi.example/privacy|MZ_PRIVACY_URL = https://mizunagi.example/privacy"
  "example.com mail|kazue@mizunagi.jp|kazue@example.com|MZ_PACKAGE_CONTACT"
  "invalid domain|https://mizunagi.jp/r|https://share.invalid/r|MZ_SHARE_URL"
  "localhost|https://mizunagi.jp/ryokan/screenshots|http://localhost:8080/shots|MZ_SCREENSHOT_URL"
  "listed as unconfirmed|MZ_PLACEHOLDERS =|MZ_PLACEHOLDERS = MZ_OTHER_APP_ID|MZ_OTHER_APP_ID = jp.mizunagi.onsen"
  "missing setting|MZ_HOME_URL = https://mizunagi.jp/ryokan\n||lacks MZ_HOME_URL"
  "unknown setting|MZ_DEVELOPER =|MZ_DEVELOPPER =|MZ_DEVELOPPER is not a release setting"
  "empty value|MZ_DEVELOPER = Mizunagi Studio|MZ_DEVELOPER =|MZ_DEVELOPER is empty"
  "not a setting line|# real values|real values|:1: not NAME = VALUE")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 says)
  string(REPLACE "\\n" "\n" from "${from}")
  set(text "${good}")
  if(NOT from STREQUAL "")
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "case '${name}': '${from}' is not in the good file")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endif()
  string(REPLACE " " "-" file "${WORK}/${name}.conf")
  file(WRITE "${file}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMZ_RELEASE_SETTINGS=${file} -P ${SRC}/cmake/release.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(want_rc 1)
  if(says STREQUAL "no placeholder")
    set(want_rc 0)
  endif()
  # CMake wraps its messages: compare with the spaces and line breaks run together.
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  string(FIND "${said}" "${says}" at)
  if(NOT rc EQUAL want_rc OR at EQUAL -1)
    message(SEND_ERROR "case '${name}': exit ${rc} (wanted ${want_rc}), no '${says}' in:\n${out}${err}")
    set(failed 1)
  endif()
endforeach()

# tools/package.sh --release refuses such a file at once, before it configures or builds.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "MZ_RELEASE_SETTINGS=${WORK}/example-domain.conf"
    BUILD_DIR=${WORK}/never-built ${SRC}/tools/package.sh --release
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \t\r\n]+" " " said "${err}")
string(FIND "${said}" "MZ_PRIVACY_URL = https://mizunagi.example/privacy" at)
if(rc EQUAL 0 OR at EQUAL -1 OR EXISTS ${WORK}/never-built)
  message(SEND_ERROR "package.sh --release did not refuse the placeholder (exit ${rc}):\n${out}${err}")
  set(failed 1)
endif()
if(failed)
  message(FATAL_ERROR "release settings: some cases failed")
endif()
