# Pictures: SVG sources rasterised at build time; sounds and scenes are copied as they are.
file(GLOB_RECURSE MZ_SVGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/images/*.svg)
set(MZ_PNGS)
foreach(svg ${MZ_SVGS})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/assets/images ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" relpng ${rel})
  set(png ${MZ_ASSET_DIR}/images/${relpng})
  get_filename_component(pngdir ${png} DIRECTORY)
  # Item pictures are also shown at twice their size in the detail window.
  set(zoom 1)
  if(rel MATCHES "^game/items/")
    set(zoom 2)
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pngdir}
    COMMAND ${RSVG_CONVERT} -z ${zoom} -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND MZ_PNGS ${png})
endforeach()
add_custom_target(mz_images ALL DEPENDS ${MZ_PNGS})
add_custom_target(mz_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/scenes ${MZ_ASSET_DIR}/scenes
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/sounds ${MZ_ASSET_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/images ${MZ_ASSET_DIR}/images
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/assets/icon.png ${MZ_ASSET_DIR}/icon.png
  VERBATIM)
