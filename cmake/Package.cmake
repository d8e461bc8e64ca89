# The Debian package, made by `cpack -G DEB` from what `cmake --install` puts in place
# (scripts/package builds it from an optimised build with the /usr prefix). The library
# dependencies are worked out by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caelorim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive planetarium")
set(CPACK_PACKAGE_CONTACT "Caelorim maintainers <maintainers@caelorim.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description in lines that fit a terminal (CPack indents each line by one space).
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Caelorim draws the sky for any place on Earth and any instant from the"
  "year -30000 to 30000: up to 25,000 stars, the Sun, Moon and planets, the"
  "Messier objects, constellation figures and names, the Milky Way, a horizon"
  "with compass points, grids, and a live read-out of whatever lies under the"
  "pointer."
  ""
  "It was born on MS-DOS and keeps that program's keys, its settings files and"
  "its printer output. It runs in a window, or without one, rendering charts"
  "to PNG from a script.")

include(CPack)
