# Releases: the Debian package (CPack DEB) and the files it carries besides the program and
# the assets: desktop entry, icons in the hicolor sizes, AppStream metainfo, manual page,
# changelog and copyright. The version is the project's, nowhere else.
include(GNUInstallDirs)

# Debian keeps games in /usr/games and their data in /usr/share/games; the assets go where the
# program looks for them (../share/games/mizunagi from the program's folder, MZ_INSTALLED_ASSETS).
install(TARGETS mizunagi RUNTIME DESTINATION ${MZ_INSTALL_GAMESDIR})
# Stripped as Debian strips: symbols, and the compiler's .comment and .note sections.
if(CMAKE_STRIP)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MZ_INSTALL_GAMESDIR}/mizunagi\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(DIRECTORY ${MZ_ASSET_DIR}/ DESTINATION ${MZ_INSTALL_ASSETSDIR}
  PATTERN "*.svg" EXCLUDE PATTERN "*.sh" EXCLUDE)
install(FILES packaging/mizunagi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Maintainer, developer, home page and screenshot addresses: the release settings
# (cmake/release.cmake).
set(MZ_PKG_DIR ${CMAKE_BINARY_DIR}/packaging)
# Dates follow SOURCE_DATE_EPOCH when set, so a release rebuilds to the same files.
string(TIMESTAMP MZ_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP MZ_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

configure_file(${CMAKE_SOURCE_DIR}/packaging/mizunagi.metainfo.xml.in
  ${MZ_PKG_DIR}/${MZ_APP_ID}.metainfo.xml @ONLY)
file(CONFIGURE OUTPUT ${MZ_PKG_DIR}/changelog @ONLY CONTENT
"mizunagi (@PROJECT_VERSION@) unstable; urgency=medium

  * Release @PROJECT_VERSION@.

 -- @MZ_PACKAGE_CONTACT@  @MZ_CHANGELOG_DATE@
")

find_program(MZ_HELP2MAN help2man)
find_program(MZ_GZIP gzip)
set(MZ_PKG_OUTPUTS)

# Icons in the hicolor sizes, from the SVG source.
set(MZ_ICON_SIZES 16 22 24 32 48 64 128 256 512)
foreach(size ${MZ_ICON_SIZES})
  set(icon ${MZ_PKG_DIR}/icons/${size}x${size}/mizunagi.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MZ_PKG_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${CMAKE_SOURCE_DIR}/assets/icon.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon.svg VERBATIM)
  list(APPEND MZ_PKG_OUTPUTS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME mizunagi.svg)

if(MZ_GZIP)
  add_custom_command(OUTPUT ${MZ_PKG_DIR}/changelog.gz
    COMMAND ${MZ_GZIP} -9nf -k ${MZ_PKG_DIR}/changelog
    DEPENDS ${MZ_PKG_DIR}/changelog VERBATIM)
  list(APPEND MZ_PKG_OUTPUTS ${MZ_PKG_DIR}/changelog.gz)
  install(FILES ${MZ_PKG_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The manual page is the --help text with a few sections of its own around it; the exit
# codes of --help give way to the fuller EXIT STATUS section.
configure_file(${CMAKE_SOURCE_DIR}/packaging/mizunagi.h2m ${MZ_PKG_DIR}/mizunagi.h2m @ONLY)
if(MZ_HELP2MAN AND MZ_GZIP)
  add_custom_command(OUTPUT ${MZ_PKG_DIR}/mizunagi.6.gz
    COMMAND ${MZ_HELP2MAN} --no-info --section=6 --name "escape from an old Japanese inn"
            --include ${MZ_PKG_DIR}/mizunagi.h2m --output ${MZ_PKG_DIR}/mizunagi.6.in
            $<TARGET_FILE:mizunagi>
    COMMAND sed -e "/^\\.SS \"Exit status:\"/,/^\\.SH/{/^\\.SH/!d}"
            ${MZ_PKG_DIR}/mizunagi.6.in > ${MZ_PKG_DIR}/mizunagi.6
    COMMAND ${MZ_GZIP} -9nf ${MZ_PKG_DIR}/mizunagi.6
    DEPENDS mizunagi ${MZ_PKG_DIR}/mizunagi.h2m VERBATIM)
  list(APPEND MZ_PKG_OUTPUTS ${MZ_PKG_DIR}/mizunagi.6.gz)
  install(FILES ${MZ_PKG_DIR}/mizunagi.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man or gzip not found: no manual page (tools/setup-debian.sh installs them)")
endif()
add_custom_target(mz_package_files ALL DEPENDS ${MZ_PKG_OUTPUTS})

install(FILES ${MZ_PKG_DIR}/${MZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licences: DEP-5 copyright (MIT code, CC BY 4.0 pictures, sounds and texts), what the
# program is built with, and the font licence.
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${MZ_PKG_DIR}/copyright @ONLY)
install(FILES ${MZ_PKG_DIR}/copyright packaging/licenses/THIRD-PARTY.txt packaging/licenses/OFL-1.1.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# CPack: one Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mizunagi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${MZ_DEVELOPER})
set(CPACK_PACKAGE_CONTACT ${MZ_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape game set in an old Japanese inn")
set(CPACK_PACKAGE_DESCRIPTION
"A point-and-tap escape game, all texts in Japanese: a guest at an old inn
is called to breakfast by the landlady, but cannot get out of the guest
room and has to find the way out.

Tap what catches the eye to look closer, turn from wall to wall, take items
into a six-slot bar and use them, and open the code locks and picture puzzles
with the clues the rooms give. Each view offers hints, and progress is saved
at every step, so the game continues where it was left. It plays in a
phone-shaped window, with the mouse, a touch screen or the keyboard.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MZ_HOME_URL})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The game cannot start without a Japanese font; the libraries are added by dpkg-shlibdeps.
set(MZ_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipaexfont-gothic")
file(GENERATE OUTPUT ${MZ_PKG_DIR}/cpack-project.cmake CONTENT
  "set(MZ_PACKAGE_EXE \"$<TARGET_FILE:mizunagi>\")
set(MZ_PACKAGE_DEPENDS \"${MZ_PACKAGE_DEPENDS}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/package-depends.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${MZ_PKG_DIR}/cpack-project.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# xz, as Debian's own packages are compressed.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
include(CPack)
