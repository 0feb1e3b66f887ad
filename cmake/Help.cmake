# The help of both views is written from the manual (docs/manual) at build time, so the program,
# the page and the manual cannot tell different stories. cmark-gfm (Debian's) turns the Markdown
# into HTML; cmake/MakeHelp.py keeps the parts of one view and lays the pages out.
find_program(BALKA_CMARK_GFM cmark-gfm REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB BALKA_MANUAL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*.md)
file(GLOB BALKA_MANUAL_IMAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/screenshots/*.png)

# Writes the help of `view` ("настольная" or "страница") into `folder` (its index.html and a
# page per manual file) as the target `target`.
function(balka_help target view folder)
  add_custom_command(OUTPUT ${folder}/index.html
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/MakeHelp.py ${BALKA_CMARK_GFM}
            ${CMAKE_SOURCE_DIR}/docs/manual ${view} ${folder}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/MakeHelp.py ${BALKA_MANUAL_FILES} ${BALKA_MANUAL_IMAGES}
    COMMENT "Writing the help of the ${view} view from docs/manual")
  add_custom_target(${target} ALL DEPENDS ${folder}/index.html)
endfunction()
