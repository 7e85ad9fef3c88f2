# Monkey tests: from every start of both characters, a seeded run of random taps, drags, back keys and
# pauses, then the autoplayer must play the run to the dress-up's Next. Fewer seeds in the sanitizer
# build, where a run takes ten times as long.
add_executable(autoplay_monkey ${CMAKE_CURRENT_LIST_DIR}/autoplay_monkey_main.cpp)
target_link_libraries(autoplay_monkey PRIVATE salon_autoplay salon_host)
target_compile_options(autoplay_monkey PRIVATE ${SALON_WARNINGS})

set(MONKEY_COMMANDS 150)
if(SALON_SANITIZE)
  set(MONKEY_SEEDS 1)
  set(MONKEY_TIMEOUT 300)
else()
  set(MONKEY_SEEDS 1 2 3)
  set(MONKEY_TIMEOUT 60)
endif()
foreach(character boy girl)
  if(character STREQUAL "boy")
    set(last_level 7)
  else()
    set(last_level 8)
  endif()
  foreach(level RANGE 0 ${last_level})
    foreach(seed ${MONKEY_SEEDS})
      set(name autoplay.monkey.${character}${level}.seed${seed})
      add_test(NAME ${name}
        COMMAND autoplay_monkey --monkey ${MONKEY_COMMANDS} --headless --autoplay ${character}
                --start ${character}:${level} --seed ${seed})
      set_tests_properties(${name} PROPERTIES LABELS "autoplay;monkey" TIMEOUT ${MONKEY_TIMEOUT}
        PASS_REGULAR_EXPRESSION "played the ${character}'s run to the dress-up's Next")
    endforeach()
  endforeach()
endforeach()
