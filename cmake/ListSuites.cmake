# Run after a test program is linked: writes one ctest entry per GoogleTest suite of it.
# A process per suite rather than per test: starting a sanitized program costs more than most
# tests do, and a suite's tests still report one by one in its output.
#   cmake -D TEST_EXE=... -D PREFIX=... -D OUT=... -P ListSuites.cmake
execute_process(COMMAND ${TEST_EXE} --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  # Suites start at the margin ("Name." or "Prefix/Name/0.  # TypeParam = ..."); tests are indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    list(APPEND suites ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)
set(body "")
foreach(suite IN LISTS suites)
  string(APPEND body "add_test([=[${PREFIX}/${suite}]=] [=[${TEST_EXE}]=] [=[--gtest_filter=${suite}.*]=])\n")
  string(APPEND body "set_tests_properties([=[${PREFIX}/${suite}]=] PROPERTIES TIMEOUT 300)\n")
endforeach()
file(WRITE ${OUT}.new "${body}")
file(RENAME ${OUT}.new ${OUT})
