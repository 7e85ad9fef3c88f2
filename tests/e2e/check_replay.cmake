# Runs one touch script through salon and checks its exit status and trace against its .expect file
# (the format is described in expect_match.h).
#   -DSALON=program -DCHECKER=expect_check -DSCRIPT=file.replay -DEXPECT=file.expect -DARGS_FILE=file.args
#   -DOUT=dir
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)
file(MAKE_DIRECTORY ${OUT})
set(extra "")
if(EXISTS ${ARGS_FILE})
  file(READ ${ARGS_FILE} args_text)
  string(STRIP "${args_text}" args_text)
  separate_arguments(extra UNIX_COMMAND "${args_text}")
endif()
set(trace ${OUT}/trace.txt)
file(REMOVE ${trace})
execute_process(COMMAND ${SALON} --headless --replay ${SCRIPT} --trace ${trace} ${extra}
                RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_QUIET TIMEOUT 300)
expect_run(${CHECKER} ${EXPECT} ${trace} "${messages}" "${status}" ${OUT} ${SCRIPT})
