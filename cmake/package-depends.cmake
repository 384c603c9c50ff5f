# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the package's dependencies from the shared
# libraries of the program. CPack's own scan runs `file` on every asset, which takes longer
# than the rest of the packaging together; only the program links anything.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work ${CPACK_PACKAGE_DIRECTORY}/shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(TOUCH ${work}/debian/control)
  execute_process(COMMAND dpkg-shlibdeps -O -e ${MZ_PACKAGE_EXE}
    WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps on ${MZ_PACKAGE_EXE} failed: ${err}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" libs "${out}")
  string(STRIP "${libs}" libs)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${MZ_PACKAGE_DEPENDS}, ${libs}")
endif()
