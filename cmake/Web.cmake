# The program as a web page: caelorim.js (the loader), caelorim.wasm, caelorim.data (the
# optional star files) and the page's own static files, all in CAELORIM_WEB_DIR. Nothing is
# fetched from anywhere but that folder.
set(CAELORIM_WEB_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web page is assembled")
file(MAKE_DIRECTORY "${CAELORIM_WEB_DIR}")

# The precise sky's ERFA: Debian's source package, fetched into the build tree when the page
# is configured, and only the routines the precise sky reaches compiled in.
set(CAELORIM_ERFA_DIR "${CMAKE_BINARY_DIR}/erfa-source")
execute_process(COMMAND "${CMAKE_SOURCE_DIR}/scripts/fetch-erfa-source" "${CAELORIM_ERFA_DIR}"
                RESULT_VARIABLE erfa_fetched)
if(NOT erfa_fetched EQUAL 0)
  message(FATAL_ERROR "could not fetch ERFA's source (scripts/fetch-erfa-source)")
endif()
enable_language(C)
set(erfa_routines ab anp anpm bpn2xy c2ixys cp cr eform epv00 era00 fae03 faf03 faju03 fal03
    fama03 fame03 faom03 fapa03 fasa03 faur03 fave03 gd2gc gd2gce ir ltp ltpb ltpecl ltpequ
    moon98 numat nut00a nut00b obl06 pdp pfw06 plan94 pm pn pxp rx rxp rxpv rxr ry rz s2pv sxp
    tr trxp zp)
list(TRANSFORM erfa_routines PREPEND "${CAELORIM_ERFA_DIR}/erfa/src/")
list(TRANSFORM erfa_routines APPEND ".c")
add_library(caelorim_erfa STATIC ${erfa_routines})
target_include_directories(caelorim_erfa PUBLIC "${CAELORIM_ERFA_DIR}/erfa/src")
target_compile_options(caelorim_erfa PRIVATE -w)
target_link_libraries(caelorim_core PUBLIC caelorim_erfa)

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
foreach(f SKY8000.DAT SKY10000.DAT SKYMOVE.DAT)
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
