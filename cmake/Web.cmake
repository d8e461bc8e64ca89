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

add_executable(caelorim_web src/host/web/page_main.cpp src/host/web/page_host.cpp)
target_link_libraries(caelorim_web PRIVATE caelorim_core)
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
  "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','callMain']"
  ${web_data_args})

foreach(f index.html page.js page.css)
  configure_file("${CMAKE_SOURCE_DIR}/src/host/web/${f}" "${CAELORIM_WEB_DIR}/${f}" COPYONLY)
endforeach()
