# The autoplayer: its own tests, and whole runs of both characters played through salon with a few
# seeds, each trace checked for every level's Next (see autoplay_check.cmake).
add_executable(autoplay_tests ${CMAKE_CURRENT_LIST_DIR}/autoplay_test.cpp)
target_link_libraries(autoplay_tests PRIVATE salon_autoplay test_support shell engine GTest::gtest_main)
target_compile_options(autoplay_tests PRIVATE ${SALON_WARNINGS})
gtest_discover_tests(autoplay_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# A whole run takes 4 s alone and up to 15 s on a busy machine (90 s and 300 s under the sanitizers);
# a run that goes round in a circle fails at once (see app/autoplay_progress.h), one that stops moving
# after a simulated minute, so the timeouts only catch a hang.
if(SALON_SANITIZE)
  set(AUTOPLAY_TIMEOUT 600)
else()
  set(AUTOPLAY_TIMEOUT 120)
endif()
foreach(character boy girl)
  foreach(seed 1 7 23)
    add_test(NAME autoplay.${character}.seed${seed}
      COMMAND ${CMAKE_COMMAND} -DSALON=$<TARGET_FILE:salon> ${E2E_CHECKER} -DCHARACTER=${character} -DSEED=${seed}
              -DEXPECT=${CMAKE_CURRENT_LIST_DIR}/autoplay_${character}.expect
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/runs/autoplay.${character}.seed${seed}
              -P ${CMAKE_CURRENT_LIST_DIR}/autoplay_check.cmake)
    set_tests_properties(autoplay.${character}.seed${seed} PROPERTIES LABELS autoplay TIMEOUT ${AUTOPLAY_TIMEOUT})
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/monkey.cmake)

add_test(NAME autoplay.unknown_character COMMAND salon --headless --autoplay cat)
set_tests_properties(autoplay.unknown_character PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay takes boy or girl")
add_test(NAME autoplay.needs_headless COMMAND salon --autoplay boy)
set_tests_properties(autoplay.needs_headless PROPERTIES PASS_REGULAR_EXPRESSION "add --headless")
