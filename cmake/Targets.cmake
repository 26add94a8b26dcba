set(OSKELUND_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
set(OSKELUND_BORROWED_PACKAGE "" CACHE PATH "Another build's package, to be used instead of making one.")

# oskelund_library(<name> <dependency>...)
# Makes the current folder and its sub-folders one static library, oskelund::<name>. Sub-folders with a
# build file of their own are left to it.
function(oskelund_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE builds CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(build ${builds})
        cmake_path(GET build PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    add_library(oskelund_${name} STATIC ${sources})
    add_library(oskelund::${name} ALIAS oskelund_${name})
    target_include_directories(oskelund_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(oskelund_${name} PUBLIC ${ARGN})
endfunction()

# oskelund_qml_module(<name> <Module> [DEPENDS <Module>...] LINKS <dependency>...)
# Makes the current folder the library oskelund::<name> and the QML module Oskelund.<Module>, whose
# views are the files in qml/. Sub-folders with a build file of their own are left to it.
function(oskelund_qml_module name module)
    cmake_parse_arguments(arg "" "" "DEPENDS;LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    # Shaders of the 3D views, found beside the view that names them.
    file(GLOB shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.frag qml/*.vert)
    foreach(shader ${shaders})
        cmake_path(GET shader FILENAME alias)
        set_source_files_properties(${shader} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    foreach(view ${views})
        cmake_path(GET view FILENAME alias)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    list(TRANSFORM arg_DEPENDS PREPEND Oskelund.)

    set(target oskelund_${name})
    qt_add_library(${target} STATIC ${sources})
    add_library(oskelund::${name} ALIAS ${target})
    # Byte code spares parsing at start-up; views hold too little logic to gain from compiling it further.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE .)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_LINKS})
    qt_add_qml_module(${target}
        URI Oskelund.${module}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Oskelund/${module}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_DEPENDS}
        QML_FILES ${views}
        RESOURCES ${shaders})
endfunction()

# oskelund_tests(<folder> [OFFSCREEN] <dependency>...)
# Makes the files directly in tests/<folder> one test program: games/houses gives test_games_houses.
# OFFSCREEN keeps its windows off the shared display, so that each may have the keyboard focus.
function(oskelund_tests folder)
    cmake_parse_arguments(arg OFFSCREEN "" "" ${ARGN})
    if(arg_OFFSCREEN)
        set(properties PROPERTIES ENVIRONMENT DISPLAY=)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name "test_${folder}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} oskelund_testing)
    add_dependencies(${name} oskelund_package)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()
