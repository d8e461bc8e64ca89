# The program as a web page: caelorim.js (the loader), caelorim.wasm, caelorim.data (the
# optional star files) and the page's own static files, all in CAELORIM_WEB_DIR. Nothing is
# fetched from anywhere but that folder.
set(CAELORIM_WEB_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web page is assembled")
file(MAKE_DIRECTORY "${CAELORIM_WEB_DIR}")

add_executable(caelorim_web src/host/web/page_main.cpp src/host/web/page_host.cpp
                            src/host/web/page_printer.cpp)
target_link_libraries(caelorim_web PRIVATE caelorim_core)
# WebAssembly SIMD, with emscripten's SSE2 headers mapped onto it: the same vector paths as
# the native build's SSE2 ones (the 256- and 512-bit ones have no 128-bit wasm form). A
# browser without wasm SIMD cannot load such a page; OFF builds the one-lane paths only.
option(CAELORIM_WEB_SIMD "Build the page with WebAssembly SIMD" ON)
if(CAELORIM_WEB_SIMD)
  target_compile_options(caelorim_core PUBLIC -msimd128 -msse2)
  target_link_options(caelorim_core PUBLIC -msimd128)
endif()
set_target_properties(caelorim_web PROPERTIES OUTPUT_NAME caelorim SUFFIX ".js"
                                              RUNTIME_OUTPUT_DIRECTORY "${CAELORIM_WEB_DIR}")

set(web_data_args "")
foreach(f SKY8000.DAT SKY10000.DAT)
  if(EXISTS "${CMAKE_SOURCE_DIR}/data/${f}")
    list(APPEND web_data_args "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/${f}@/data/${f}")
  endif()
endforeach()

# ASYNCIFY lets the main loop give the browser its turn from inside a wait (a sleep in the
# host's idle poll) without turning the program inside out.
target_link_options(caelorim_web PRIVATE
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -lidbfs.js
  # Allocating and throwing never wait for the browser; left in, the new-handler's indirect
  # call marks every function that allocates as one that may, and the hot drawing loops
  # (the Milky Way's fill among them) paid for the unwinding checks.
  "SHELL:-sASYNCIFY_REMOVE=['operator new*','std::__2::__throw_*']"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','callMain']"
  ${web_data_args})

foreach(f index.html page.js page.css address.js storage.js manifest.webmanifest)
  configure_file("${CMAKE_SOURCE_DIR}/src/host/web/${f}" "${CAELORIM_WEB_DIR}/${f}" COPYONLY)
endforeach()

# The installed page's icons are the program's own, drawn by a native build (caelorim_icons);
# scripts/web builds them first.
set(CAELORIM_WEB_ICON_DIR "${CMAKE_SOURCE_DIR}/build/asan/icons" CACHE PATH
    "A native build's icons folder (its caelorim_icons target)")
foreach(size 64 256)
  set(icon "${CAELORIM_WEB_ICON_DIR}/caelorim-${size}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "No ${icon}: build a native build's caelorim_icons first (scripts/web does)")
  endif()
  configure_file("${icon}" "${CAELORIM_WEB_DIR}/icon-${size}.png" COPYONLY)
endforeach()

# The service worker lists every file of the page, so it is written after all of them.
add_custom_target(caelorim_web_worker ALL
  COMMAND ${CMAKE_COMMAND} "-DWEB_DIR=${CAELORIM_WEB_DIR}"
          "-DTEMPLATE=${CMAKE_SOURCE_DIR}/src/host/web/sw.js.in"
          -P "${CMAKE_SOURCE_DIR}/cmake/WebWorker.cmake"
  DEPENDS caelorim_web
  COMMENT "The page's service worker and its file list"
  VERBATIM)
