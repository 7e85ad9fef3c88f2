# Installs the build to a prefix outside the build tree and runs the installed salon from another
# folder: it finds its resources beside itself (share/salon), or where --resources or SALON_RESOURCES
# say, and with none it stops with one line naming the folder it looked in.
#   -DBUILD_DIR=dir -DSCRIPT=file.replay
string(RANDOM LENGTH 8 tag)
set(base "$ENV{TMPDIR}")
if(base STREQUAL "")
  set(base /tmp)
endif()
set(prefix ${base}/salon-install-test-${tag})
set(failures "")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
set(salon ${prefix}/bin/salon)
set(elsewhere ${prefix}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

function(run_salon want_status)  # ARGN: environment (NAME=VALUE...) then -- then salon's arguments
  list(FIND ARGN -- split)
  list(SUBLIST ARGN 0 ${split} env)
  math(EXPR from "${split} + 1")
  list(SUBLIST ARGN ${from} -1 args)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SALON_RESOURCES --unset=SALON_FONT ${env} ${salon} ${args}
                  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET
                  TIMEOUT 120)
  set(messages "${err}" PARENT_SCOPE)
  if(NOT status STREQUAL want_status)
    set(failures "${failures}salon ${args}: exit ${status}, want ${want_status}\n${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# Installed as it is: the screenshots are written, labels and all.
run_salon(0 -- --headless --replay ${SCRIPT} --shots shots)
if(NOT EXISTS ${elsewhere}/shots/00001.png)
  string(APPEND failures "no screenshot in ${elsewhere}/shots\n")
endif()
if(messages MATCHES "label font|resources not found")
  string(APPEND failures "the installed salon misses its files:\n${messages}\n")
endif()

# The resources moved away: one line naming the folder, exit 3.
file(RENAME ${prefix}/share/salon ${prefix}/moved)
run_salon(3 -- --headless --replay ${SCRIPT})
string(REGEX MATCHALL "\n" newlines "${messages}")
list(LENGTH newlines lines)
if(NOT lines EQUAL 1 OR NOT messages MATCHES "^salon: game resources not found .*${prefix}/share/salon")
  string(APPEND failures "want one line naming ${prefix}/share/salon, got:\n${messages}\n")
endif()

# Pointed at them by the flag or the environment.
run_salon(0 -- --resources ${prefix}/moved --headless --replay ${SCRIPT})
run_salon(0 SALON_RESOURCES=${prefix}/moved -- --headless --replay ${SCRIPT})

file(REMOVE_RECURSE ${prefix})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
