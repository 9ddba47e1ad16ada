# Helpers that create the layer libraries and their test executables.
# Sources are gathered per folder with CONFIGURE_DEPENDS, so adding a file
# never needs an edit of a list that parallel work shares.

# ts_add_layer(<name> FOLDERS <dir>... [EXCLUDE <dir>...])
# Creates a static library from every .cpp/.h under the given folders
# (recursively), leaving out the excluded folders.
function(ts_add_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE" ${ARGN})
    set(sources "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${folder}/*.cpp"
            "${PROJECT_SOURCE_DIR}/${folder}/*.h"
            "${PROJECT_SOURCE_DIR}/${folder}/*.qrc")
        list(APPEND sources ${found})
    endforeach()
    foreach(skip IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${skip}/")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A layer whose folders hold no code yet still exists, so that the layer
    # table and the links above it stay the same while code arrives.
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.cpp")
    if(NOT EXISTS "${empty}")
        file(WRITE "${empty}" "// Generated: keeps the ${name} library non-empty.\n")
    endif()
    add_library(${name} STATIC ${sources} "${empty}")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/source" "${PROJECT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY TS_LAYERS ${name})
endfunction()

# ts_add_tests(<layer> [MAIN <test-main target>] [LIBS <extra>...])
# Builds tests/<layer>/**/*.cpp into <layer>_tests and registers each case
# with ctest.
function(ts_add_tests layer)
    cmake_parse_arguments(ARG "" "MAIN" "LIBS" ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN TsTestMain)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/tests/${layer}/*.cpp"
        "${PROJECT_SOURCE_DIR}/tests/${layer}/*.h")
    if(NOT sources)
        return()
    endif()
    add_executable(${layer}_tests ${sources})
    target_link_libraries(${layer}_tests PRIVATE ${ARG_MAIN} ${ARG_LIBS} GTest::gmock)
    if(TARGET ${layer})
        target_link_libraries(${layer}_tests PRIVATE ${layer})
    endif()
    target_include_directories(${layer}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    gtest_discover_tests(${layer}_tests
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TS_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# ts_add_benchmark(<name> <sources>... LIBS <libs>...)
function(ts_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
