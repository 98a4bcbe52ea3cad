# An exception that leaves a test function: the shared test main reports it once, with its
# message, as a failure, and the run goes on to the next class and ends by itself. An abort in a
# later class ends the program at once. Qt alone prints "Received signal 6" without end in both,
# until CTest's timeout.
#   cmake -DPROBE=<test_escaping_exception> -P <this file>

# Runs the probe with the classes named; its output, both streams, through head: a looping
# runner's output is cut short, not kept whole.
function(run_probe)
  execute_process(COMMAND sh -c "exec \"$0\" \"$@\" 2>&1" "${PROBE}" ${ARGN} COMMAND head -c 20001
                  OUTPUT_VARIABLE output RESULTS_VARIABLE results TIMEOUT 20)
  list(GET results 0 result)
  string(LENGTH "${output}" size)
  if(size GREATER 20000)
    string(SUBSTRING "${output}" 0 3000 start)
    message(FATAL_ERROR "${ARGN}: the probe wrote more than 20000 bytes (ended with: ${result}); they begin:\n${start}")
  endif()
  message(STATUS "${ARGN}: the probe ended with ${result} and wrote:\n${output}")
  set(output "${output}" PARENT_SCOPE)
  set(result "${result}" PARENT_SCOPE)
endfunction()

function(expect_times pattern wanted what)
  string(REGEX MATCHALL "${pattern}" found "${output}")
  list(LENGTH found times)
  if(NOT times EQUAL wanted)
    message(FATAL_ERROR "${what}: ${times} times, not ${wanted}")
  endif()
endfunction()

run_probe(BeforeTheExceptionTest EscapingExceptionTest AfterTheExceptionTest)
if(NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the probe did not end by itself: ${result}")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the probe ended with success, though its exception escaped")
endif()
expect_times("archivio illeggibile \\(prova 4711\\)" 1 "the exception's message")
expect_times("FAIL!  : EscapingExceptionTest::throwsOutOfTheTest\\(\\)" 1 "the throwing test failed")
expect_times("PASS   : BeforeTheExceptionTest::theApplicationRuns\\(\\)" 1 "the class before the exception passed")
expect_times("PASS   : AfterTheExceptionTest::theApplicationStillRuns\\(\\)" 1 "the class after the exception passed")
expect_times("Received signal" 0 "a signal caught")

run_probe(BeforeTheExceptionTest AbortingTest)
if(result MATCHES "^[0-9]+$" OR result MATCHES "timeout")
  message(FATAL_ERROR "the abort did not end the probe: ${result}")
endif()
expect_times("PASS   : BeforeTheExceptionTest::theApplicationRuns\\(\\)" 1 "the class before the abort passed")
expect_times("Received signal 6" 1 "the abort reported")
