# Plays one whole run through salon's autoplayer and checks its exit status and trace against the
# .expect file (the format is described in expect_match.h).
#   -DSALON=program -DCHECKER=expect_check -DCHARACTER=boy|girl -DSEED=N -DEXPECT=file.expect -DOUT=dir
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)
file(MAKE_DIRECTORY ${OUT})
set(trace ${OUT}/trace.txt)
file(REMOVE ${trace})
execute_process(COMMAND ${SALON} --headless --autoplay ${CHARACTER} --seed ${SEED} --trace ${trace}
                RESULT_VARIABLE status ERROR_VARIABLE messages OUTPUT_QUIET TIMEOUT 580)
expect_run(${CHECKER} ${EXPECT} ${trace} "${messages}" "${status}" ${OUT} "autoplay ${CHARACTER} seed ${SEED}")
message(STATUS "${messages}")
