# Registers a GoogleTest executable's suites with ctest, one ctest test per
# suite ("Suite.*" runs in one process). Included by ctest through the test
# directory's TEST_INCLUDE_FILES, so the executable is listed when the tests
# run, not when it is built (the same moment gtest_discover_tests' PRE_TEST
# mode uses). The listing is cached beside the executable and redone only
# when the executable is newer.
#
# Input variables (set by the include file that ts_add_tests() writes):
#   TS_SUITE_EXE      the test executable
#   TS_SUITE_PREFIX   prefix of the ctest names ("<target>:")
#   TS_SUITE_LIST     the cached ctest script to write and include
#   TS_SUITE_ENV      environment entries for every suite (a ;-list)
#   TS_SUITE_TIMEOUT  seconds one suite may take
#   TS_SUITE_CMAKE    the cmake program (ctest scripts have no CMAKE_COMMAND)

if(NOT EXISTS "${TS_SUITE_EXE}")
    add_test("${TS_SUITE_PREFIX}NOT_BUILT" "${TS_SUITE_EXE}")
    return()
endif()

if(NOT EXISTS "${TS_SUITE_LIST}" OR "${TS_SUITE_EXE}" IS_NEWER_THAN "${TS_SUITE_LIST}")
    execute_process(
        COMMAND "${TS_SUITE_CMAKE}" -E env ${TS_SUITE_ENV} "${TS_SUITE_EXE}" --gtest_list_tests
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE listing_error
        RESULT_VARIABLE listing_result
        TIMEOUT 120)
    if(NOT listing_result EQUAL 0)
        # Keep the failure visible as a failing test instead of a silent gap:
        # the same listing, run as a test, fails and shows its output.
        add_test("${TS_SUITE_PREFIX}LISTING_FAILED" "${TS_SUITE_CMAKE}" -E env ${TS_SUITE_ENV}
                 "${TS_SUITE_EXE}" --gtest_list_tests)
        return()
    endif()

    # Suite lines start at column 0 and end with "." (a typed or parameterised
    # suite may carry a "  # TypeParam = ..." comment after it).
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    # Each suite's cost is its number of cases: ctest starts the costly
    # suites first, so a long one does not run alone at the end of a cold run.
    set(script "")
    set(suite "")
    set(cases 0)
    foreach(line IN LISTS lines ITEMS ENDOFLISTING)
        if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$" OR line STREQUAL "ENDOFLISTING")
            if(NOT suite STREQUAL "")
                set(name "${TS_SUITE_PREFIX}${suite}")
                string(APPEND script
                    "add_test([==[${name}]==] [==[${TS_SUITE_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
                    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TS_SUITE_TIMEOUT} COST ${cases}"
                    " ENVIRONMENT [==[${TS_SUITE_ENV}]==])\n")
            endif()
            set(suite "${CMAKE_MATCH_1}")
            set(cases 0)
        elseif(line MATCHES "^  [^ ]")
            math(EXPR cases "${cases} + 1")
        endif()
    endforeach()
    file(WRITE "${TS_SUITE_LIST}" "${script}")
endif()

include("${TS_SUITE_LIST}")
