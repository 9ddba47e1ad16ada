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
    foreach(source IN LISTS sources)
        if(source IN_LIST TS_UNITY_SKIP)
            set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/source" "${PROJECT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY TS_LAYERS ${name})
    # A precompiled header costs about two files' parsing: worth it only
    # where several files share it.
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources source_count)
    if(source_count GREATER_EQUAL 4)
        if(name IN_LIST TS_HEADLESS_LAYERS)
            ts_precompile_layer(${name})
        else()
            ts_precompile_layer(${name} WIDGETS)
        endif()
    endif()
endfunction()

# ts_add_tests(<layer> [MAIN <test-main target>] [LIBS <extra>...])
# Builds tests/<layer>/**/*.cpp into <layer>_tests and registers it with
# ctest (see ts_register_gtest).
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
    ts_reuse_test_pch(${layer}_tests)
    # ctest starts a process per suite; a position-independent executable of
    # this size spends about a third of each start-up applying relocations.
    target_link_options(${layer}_tests PRIVATE -no-pie)
    target_link_libraries(${layer}_tests PRIVATE ${ARG_MAIN} ${ARG_LIBS} GTest::gmock)
    if(TARGET ${layer})
        target_link_libraries(${layer}_tests PRIVATE ${layer})
    endif()
    target_include_directories(${layer}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    ts_register_gtest(${layer}_tests)
endfunction()

# ts_add_benchmark(<name> <sources>... LIBS <libs>...)
function(ts_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# ts_register_gtest(<test executable target>)
# Registers a GoogleTest executable with ctest, one ctest test per suite: a
# process start-up (ASan and Qt) costs more than most cases, so running each
# case alone spends most of the test time starting processes. A failing
# suite's output still names the failing case and its assertion.
# -DTS_TESTS_PER_CASE=ON registers every case alone, for when isolation is wanted.
function(ts_register_gtest target)
    set(env "TS_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
    if(TS_TESTS_PER_CASE)
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "${env}")
        return()
    endif()
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(TS_SUITE_EXE [==[$<TARGET_FILE:${target}>]==])
set(TS_SUITE_PREFIX [==[${target}:]==])
set(TS_SUITE_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(TS_SUITE_ENV [==[${env}]==])
set(TS_SUITE_TIMEOUT 600)
set(TS_SUITE_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TsSuiteDiscovery.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Files that still define a file-local helper under a name another file of
# their target uses too; they compile alone until the helpers are shared.
set(TS_UNITY_SKIP
    source/utility/zipunpacking.cpp)
list(TRANSFORM TS_UNITY_SKIP PREPEND "${PROJECT_SOURCE_DIR}/")
