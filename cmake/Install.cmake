# What `cmake --install` puts where, in the GNU layout: the program in bin/, the star
# files in share/caelorim/, the manual page, the menu entry with its icons and AppStream
# metadata, and in share/doc/caelorim/ the README with the data's provenance, the copyright
# file (the program's and the data's licences) and the changelog.

install(TARGETS caelorim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window and page modules, which the program finds from its own folder (see CMakeLists.txt).
install(TARGETS caelorim_window caelorim_pages LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/caelorim/modules")
install(FILES data/SKY8000.DAT data/SKY10000.DAT data/SKYMOVE.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/caelorim)
install(FILES README.md data/PROVENANCE.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages are kept compressed; -n leaves the name and time out, so the bytes repeat.
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/caelorim.6.gz"
  COMMAND gzip -9n -c "${CMAKE_BINARY_DIR}/caelorim.6" > "${CMAKE_BINARY_DIR}/caelorim.6.gz"
  DEPENDS "${CMAKE_BINARY_DIR}/caelorim.6"
  COMMENT "Compressing the manual page")
add_custom_target(caelorim_manual ALL DEPENDS "${CMAKE_BINARY_DIR}/caelorim.6.gz")
install(FILES "${CMAKE_BINARY_DIR}/caelorim.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The changelog's newest entry names the version being built, so that a release cannot go
# out under an older entry.
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^caelorim \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: its newest entry is not version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/changelog.gz"
  COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${CMAKE_BINARY_DIR}/changelog.gz"
  DEPENDS packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(caelorim_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/changelog.gz")
install(FILES packaging/copyright "${CMAKE_BINARY_DIR}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})
