# Writes the page's service worker (sw.js) into WEB_DIR from TEMPLATE: the list of the page's
# files and a version made from their contents, so that any change to any file is a new
# version. Run with cmake -P after every build of the page; sw.js is rewritten only when it
# changes.
file(GLOB names RELATIVE "${WEB_DIR}" "${WEB_DIR}/*")
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(hashes "")
set(CAELORIM_WEB_FILES "'./'")
foreach(name ${names})
  if(IS_DIRECTORY "${WEB_DIR}/${name}")
    continue()
  endif()
  file(SHA256 "${WEB_DIR}/${name}" hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND CAELORIM_WEB_FILES ", '${name}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 CAELORIM_WEB_VERSION)
configure_file("${TEMPLATE}" "${WEB_DIR}/sw.js" @ONLY)
