# The WebAssembly targets: the command line in cli/ (dravolit-balka.js with its .wasm, run by
# node), laid out like the desktop build's program, and the core tests in tests/, run by node too.

# Node runs them with the real file system and environment; the exit status is the program's.
# Emscripten 3.1.6 would fetch the .wasm by URL where node has fetch, so it is read at start.
set(BALKA_NODE_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0 --pre-js ${CMAKE_SOURCE_DIR}/src/app/web/NodeEnvironment.js)

file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(dravolit-balka ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${WEB_APP_SOURCES})
target_link_libraries(dravolit-balka PRIVATE balka_core)
target_link_options(dravolit-balka PRIVATE ${BALKA_NODE_LINK_OPTIONS})
set_target_properties(dravolit-balka PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/cli)
balka_program_layout(balka_layout ${CMAKE_BINARY_DIR}/cli)
add_dependencies(dravolit-balka balka_layout)

# GoogleTest from Debian's sources, built with emcc like the rest; its own warnings are its own.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -Wno-error)
target_compile_options(gtest_main PRIVATE -Wno-error)
# Left out: the comparisons with the standard library's floating-point text conversions, which
# emscripten's library lacks.
balka_core_tests("StdTest\\.cpp$")
target_link_options(balka_core_tests PRIVATE ${BALKA_NODE_LINK_OPTIONS})
set_target_properties(balka_core_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# The page: the session's module, with its WebAssembly, the reference files and the examples
# inside one script (run without eval, which the page's policy forbids), put into
# build-web/site/index.html with the page's style and script; the page's help in site/help/.
# The page runs from disk (file://) and asks for nothing outside itself.
# Emscripten names an embedded file's data after its path, which must be plain ASCII: each
# example is embedded as /program/examples/N.lvl, and names.txt holds their names, line N+1.
file(GLOB BALKA_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.lvl)
list(SORT BALKA_EXAMPLES)
set(BALKA_EXAMPLE_NAMES "")
set(BALKA_EXAMPLE_OPTIONS "")
set(index 0)
foreach(example IN LISTS BALKA_EXAMPLES)
  get_filename_component(name ${example} NAME)
  string(APPEND BALKA_EXAMPLE_NAMES "${name}\n")
  list(APPEND BALKA_EXAMPLE_OPTIONS "SHELL:--embed-file ${example}@/program/examples/${index}.lvl")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/page/examples.txt "${BALKA_EXAMPLE_NAMES}")
add_executable(balka_page ${CMAKE_SOURCE_DIR}/src/web/PageBindings.cpp)
target_link_libraries(balka_page PRIVATE balka_page_core)
target_link_options(balka_page PRIVATE --bind -sSINGLE_FILE=1 -sMODULARIZE=1
  -sEXPORT_NAME=BalkaModule -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS -sDYNAMIC_EXECUTION=0
  --pre-js ${CMAKE_SOURCE_DIR}/src/web/PageModuleStart.js
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/resource/material.txt@/program/resource/material.txt"
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/resource/sortament.txt@/program/resource/sortament.txt"
  ${BALKA_EXAMPLE_OPTIONS}
  "SHELL:--embed-file ${CMAKE_BINARY_DIR}/page/examples.txt@/program/examples/names.txt")
set_target_properties(balka_page PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page
                      LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/web/PageModuleStart.js;${BALKA_EXAMPLES}")
set(BALKA_PAGE_ASSETS ${CMAKE_SOURCE_DIR}/src/web/page/index.html
    ${CMAKE_SOURCE_DIR}/src/web/page/page.css ${CMAKE_SOURCE_DIR}/src/web/page/page.js)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${CMAKE_SOURCE_DIR}/src/web/page
          -DMODULE=${CMAKE_BINARY_DIR}/page/balka_page.js -DOUTPUT=${CMAKE_BINARY_DIR}/site/index.html
          -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  DEPENDS balka_page ${BALKA_PAGE_ASSETS} ${CMAKE_SOURCE_DIR}/src/web/PageModuleStart.js
          ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  COMMENT "Writing the page build-web/site/index.html")
add_custom_target(balka_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
balka_help(balka_site_help страница ${CMAKE_BINARY_DIR}/site/help)
