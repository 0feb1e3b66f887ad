# Settings of the WebAssembly build (emcmake), read before any target is made.

# The program's errors are C++ exceptions, which emscripten's code only catches when asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The system's header folder holds the C library's headers too, which must not take the place of
# emscripten's own; a folder of the build holds the JSON library's headers alone.
find_path(BALKA_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT BALKA_JSON_HEADERS)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: install the package nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK ${BALKA_JSON_HEADERS}/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/json-include)

# The number libraries, header-only too, the same way: a folder of the build holds only their
# two folders, fast_float's and {fmt}'s (used header-only, as the native build uses it).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/number-include)
foreach(library fast_float fmt)
  find_path(BALKA_${library}_HEADERS ${library} PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT BALKA_${library}_HEADERS)
    message(FATAL_ERROR "${library}/ is missing: install libfast-float-dev and libfmt-dev")
  endif()
  file(CREATE_LINK ${BALKA_${library}_HEADERS}/${library}
       ${CMAKE_BINARY_DIR}/number-include/${library} SYMBOLIC)
endforeach()
add_library(FastFloat::fast_float INTERFACE IMPORTED)
target_include_directories(FastFloat::fast_float INTERFACE ${CMAKE_BINARY_DIR}/number-include)
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only INTERFACE ${CMAKE_BINARY_DIR}/number-include)
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
