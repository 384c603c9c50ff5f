# Fails when a source file includes across a layer boundary.
#   cmake [-DSRC=dir] -P tools/check-includes.cmake      (SRC defaults to the project's src/)
#
#   platform                                  includes platform
#   game, floor by floor (each includes platform, its own folder and the floors below it):
#     data        the item, flag and hint lists and their stored forms
#     services    sound and time                                   -> data
#     title       the title screen                                 -> services, data
#     ending      the ending and the review prompt                 -> services, data
#     core        the game scene and its windows                   -> services, data
#     rooms       the rooms                                        -> core, services, data
#                 (of core only RoomHost.h and RoomRootMgr.h: what a room may ask of the game)
#     game        the list of every controller                     -> every floor of the game
#   backends/NAME                             includes platform, backends/NAME and backends/ads
#                                             (the house ads, which the window and the page both show)
#   app                                       includes anything
# The outside libraries belong to their backend: SDL and fontconfig to backends/sdl, SQLite to
# backends/sqlite; only that backend and app include them. Emscripten's headers belong to the
# page interface alone (backends/web/BrowserPage.cpp), the one place where the wasm and the
# page meet: no other file, not even app, includes them.
cmake_minimum_required(VERSION 3.20)
if(NOT SRC)
  set(SRC "${CMAKE_CURRENT_LIST_DIR}/../src")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "no source folder ${SRC}")
endif()

# The game's floors and the floors each one stands on; a floor includes only those below it.
set(game_dirs data services title ending core rooms game)
set(below_data "")
set(below_services data)
set(below_title services data)
set(below_ending services data)
set(below_core services data)
set(below_rooms core services data)
set(below_game rooms core ending title services data)
set(rooms_see_of_core core/RoomHost.h core/RoomRootMgr.h)

# The layer a path under src/ belongs to: platform, a floor of the game, backends/NAME, app or
# "" (none).
function(layer_of rel out)
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(top STREQUAL "platform" OR top STREQUAL "app" OR top IN_LIST game_dirs)
    set(${out} ${top} PARENT_SCOPE)
  elseif(top STREQUAL "backends" AND rel MATCHES "^backends/([^/]+)/")
    set(${out} backends/${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The backend that owns an outside library's header, or "" for the standard library and others.
function(owner_of header out)
  if(header MATCHES "^(SDL2?/|SDL[_.]|fontconfig/)")
    set(${out} backends/sdl PARENT_SCOPE)
  elseif(header MATCHES "^sqlite3")
    set(${out} backends/sqlite PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp" "${SRC}/*.inc")
list(SORT files)
set(problems 0)
set(page_file "backends/web/BrowserPage.cpp")
foreach(rel IN LISTS files)
  layer_of("${rel}" from)
  if(from STREQUAL "")
    continue()
  endif()
  get_filename_component(dir "${rel}" DIRECTORY)
  file(STRINGS "${SRC}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  # file(STRINGS) gives no line numbers; count them from the whole text.
  file(READ "${SRC}/${rel}" text)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    if(kind STREQUAL "<" AND target MATCHES "^emscripten")
      if(rel STREQUAL page_file)
        continue()
      endif()
      set(shown "<${target}>")
      set(to "only ${page_file}")
    elseif(from STREQUAL "app")
      continue()  # the app includes anything else
    elseif(kind STREQUAL "<")
      owner_of("${target}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      set(shown "<${target}>")
    else()
      # Quoted includes name a path under src/, or one beside the including file.
      set(resolved "${target}")
      if(NOT target MATCHES "/" OR (dir AND EXISTS "${SRC}/${dir}/${target}"))
        if(dir)
          set(resolved "${dir}/${target}")
        endif()
      endif()
      cmake_path(NORMAL_PATH resolved)
      layer_of("${resolved}" to)
      if(to STREQUAL from OR to STREQUAL "platform")
        continue()
      endif()
      if(from IN_LIST game_dirs AND to IN_LIST below_${from})
        if(NOT (from STREQUAL "rooms" AND to STREQUAL "core") OR resolved IN_LIST rooms_see_of_core)
          continue()
        endif()
        set(to "core: a room sees the game through core/RoomHost.h")
      endif()
      if(from MATCHES "^backends/" AND to STREQUAL "backends/ads")
        continue()
      endif()
      if(to STREQUAL "")
        continue()  # outside the layers (a generated or third-party header)
      endif()
      set(shown "\"${target}\"")
    endif()
    string(FIND "${text}" "${line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks n)
    math(EXPR n "${n} + 1")
    file(RELATIVE_PATH where "${root}" "${SRC}/${rel}")
    message("${where}:${n}: ${from} may not include ${shown} (${to})")
    math(EXPR problems "${problems} + 1")
  endforeach()
endforeach()
if(problems GREATER 0)
  message(FATAL_ERROR "${problems} include(s) across a layer boundary (see docs/architecture.md, Build targets)")
endif()
list(LENGTH files count)
message("layers: ${count} files, no include across a boundary")
