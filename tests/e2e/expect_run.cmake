# The one .expect matcher of the end-to-end runs, for check_replay.cmake and autoplay_check.cmake: it
# hands a run's trace, messages and exit status to the expect_check program (the format is described in
# expect_match.h) and stops with every failed check.
#   expect_run(CHECKER EXPECT TRACE MESSAGES_TEXT STATUS OUT_DIR WHAT)
function(expect_run checker expect trace messages status out what)
  if(NOT EXISTS ${expect})
    message(FATAL_ERROR "no expectations: ${expect}")
  endif()
  file(WRITE ${out}/messages.txt "${messages}")
  execute_process(COMMAND ${checker} ${expect} ${trace} ${out}/messages.txt "${status}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE failures ERROR_VARIABLE failures)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what}:\n${failures}salon said:\n${messages}\ntrace: ${trace}")
  endif()
endfunction()
