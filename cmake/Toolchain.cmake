set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# _GLIBCXX_ASSERTIONS: an index outside a level table stops the program rather than show a wrong puzzle.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Puzzles and table rows are written with designated initialisers that leave defaults out.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(OSKELUND_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# A program loads only the libraries that it calls, which keeps the start short.
add_link_options(-Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
