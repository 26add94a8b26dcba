set(OSKELUND_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

# oskelund_library(<name> <dependency>...)
# Makes the current folder one static library, oskelund::<name>.
function(oskelund_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(oskelund_${name} STATIC ${sources})
    add_library(oskelund::${name} ALIAS oskelund_${name})
    target_include_directories(oskelund_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(oskelund_${name} PUBLIC ${ARGN})
endfunction()

# oskelund_tests(<folder> <dependency>...)
# Makes the files directly in tests/<folder> one test program: games/houses gives test_games_houses.
function(oskelund_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name "test_${folder}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} oskelund_testing)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
