# The menu entry, its icons and the AppStream metadata. The icons are drawn by the program
# itself: a headless chart of Orion, cut square and scaled to the usual sizes.
set(CAELORIM_APP_ID org.caelorim.Caelorim)
set(CAELORIM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_dir "${CMAKE_BINARY_DIR}/icons")

add_executable(caelorim_make_icon tools/icon/make_icon.cpp)
target_link_libraries(caelorim_make_icon PRIVATE caelorim_core caelorim_png_reader)

set(icon_files)
foreach(size ${CAELORIM_ICON_SIZES})
  list(APPEND icon_files "${icon_dir}/caelorim-${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${icon_dir}"
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          $<TARGET_FILE:caelorim> --headless --no-mouse --clock=2024-01-15T21:30
          "--script=${CMAKE_SOURCE_DIR}/desktop/icon.script" "--screenshot=${icon_dir}/chart.png" N V
  # The square around Orion's figure in that 640 x 480 chart.
  COMMAND caelorim_make_icon "${icon_dir}/chart.png" 132 182 256 "${icon_dir}/caelorim-"
          ${CAELORIM_ICON_SIZES}
  WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
  DEPENDS caelorim caelorim_make_icon "${CMAKE_SOURCE_DIR}/desktop/icon.script"
  COMMENT "Drawing the icons with the program itself"
  VERBATIM)
add_custom_target(caelorim_icons ALL DEPENDS ${icon_files})

foreach(size ${CAELORIM_ICON_SIZES})
  install(FILES "${icon_dir}/caelorim-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CAELORIM_APP_ID}.png)
endforeach()
install(FILES desktop/${CAELORIM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(desktop/${CAELORIM_APP_ID}.metainfo.xml.in
               "${CMAKE_BINARY_DIR}/${CAELORIM_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${CAELORIM_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
