# Run after a test program links: lists its tests and writes their CTest entries to OUTPUT.
# PER_SUITE off: one entry per test, `<Suite>.<Test>`, each in a process of its own. PER_SUITE on:
# one entry per suite, `<program>:<Suite>`, running the suite's tests in one process: starting a
# sanitizer-built program (the loader, the sanitizers' set-up, the leak scan at exit) costs about
# as much as a test, and a suite starts once instead of once a test. That needs every suite's
# tests to leave no state behind for the next one.
# Variables: PROGRAM, OUTPUT, TIMEOUT, WORKING_DIRECTORY, PER_SUITE.
# Listing starts the program's Qt application: keep it off the builder's display and buses.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{DBUS_SESSION_BUS_ADDRESS} "disabled:")
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()
get_filename_component(program_name "${PROGRAM}" NAME)

set(script "")
function(add_entry test filter)
  string(APPEND script
    "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
    " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

# Suites start in the first column and end with a dot; their tests are indented below them.
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(PER_SUITE)
      add_entry("${program_name}:${suite}" "${suite}.*")
    endif()
  elseif(NOT PER_SUITE AND suite AND line MATCHES "^  ([A-Za-z0-9_/]+)")
    add_entry("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
file(WRITE "${OUTPUT}" "${script}")
