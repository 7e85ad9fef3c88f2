# Monkey tests: from every start of both characters, a seeded run of random taps, drags, back keys and
# pauses, then the autoplayer must play the run to the dress-up's Next (the random play may send it
# back to the first level: up to a whole run's time). The sanitizer build, twenty times slower, plays
# one seed a start.
add_executable(autoplay_monkey ${CMAKE_CURRENT_LIST_DIR}/autoplay_monkey_main.cpp)
target_link_libraries(autoplay_monkey PRIVATE salon_autoplay salon_host)
target_compile_options(autoplay_monkey PRIVATE ${SALON_WARNINGS})

set(MONKEY_COMMANDS 150)
# Sanitizers: one seed a start, a different one from start to start.
set(start 0)
foreach(character boy girl)
  if(character STREQUAL "boy")
    set(last_level 7)
  else()
    set(last_level 8)
  endif()
  foreach(level RANGE 0 ${last_level})
    if(SALON_SANITIZE)
      math(EXPR seeds "${start} % 3 + 1")
    else()
      set(seeds 1 2 3)
    endif()
    math(EXPR start "${start} + 1")
    foreach(seed ${seeds})
      set(name autoplay.monkey.${character}${level}.seed${seed})
      add_test(NAME ${name}
        COMMAND autoplay_monkey --monkey ${MONKEY_COMMANDS} --headless --autoplay ${character}
                --start ${character}:${level} --seed ${seed})
      set_tests_properties(${name} PROPERTIES LABELS "autoplay;monkey" TIMEOUT ${AUTOPLAY_TIMEOUT}
        PASS_REGULAR_EXPRESSION "played the ${character}'s run to the dress-up's Next")
    endforeach()
  endforeach()
endforeach()
