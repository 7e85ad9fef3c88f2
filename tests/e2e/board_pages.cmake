# Each page of each character's level board, played from launch: pick the character, swipe to the
# page, tap it. The scripts and their checks are written from this table into the build tree.
set(E2E_BOARD_PAGES
  "boy 1 BoyFacial" "boy 2 BoyBeardStyle" "boy 3 BoyHairSpa" "boy 4 DressupView"
  "girl 1 GirlFacial" "girl 2 GirlHairSpa" "girl 3 MakeUp" "girl 4 DressupView")
# Scenes whose factories are not registered yet (app/levels.cpp): their pages are checked up to the
# pick. Take a name out when its scene is registered.
set(E2E_PENDING_SCENES)

set(E2E_BOARD_DIR ${CMAKE_CURRENT_BINARY_DIR}/board)
file(MAKE_DIRECTORY ${E2E_BOARD_DIR})
foreach(entry ${E2E_BOARD_PAGES})
  separate_arguments(entry)
  list(GET entry 0 who)
  list(GET entry 1 page)
  list(GET entry 2 scene)
  if(who STREQUAL "boy")
    set(pick_y 700)
  else()
    set(pick_y 150)
  endif()
  set(script "# The ${who}'s board, page ${page} (written by board_pages.cmake)\n")
  string(APPEND script "until-scene MainScreen 6\nwait 2\ntap 165 350\nuntil-scene LevelScreen 2\nwait 1\n")
  string(APPEND script "tap 384 ${pick_y}\nwait 1.5\nexpect-scene LevelScreen\nwait 2\n")
  math(EXPR swipes "${page} - 1")
  if(swipes GREATER 0)
    foreach(i RANGE 1 ${swipes})
      string(APPEND script "drag 600 450 150 450 0.2 12\nup 150 450\nwait 1.5\n")
    endforeach()
  endif()
  string(APPEND script "tap 384 450\nwait 1.5\n")
  set(expect "state LSCENENO=2\n")
  if(who STREQUAL "girl")
    set(expect "state CHARNO=2\n${expect}")
  endif()
  string(APPEND expect "bridge showInterstitialAd\nstate LEVEL=${page}\n")
  if(page GREATER 1)
    math(EXPR scroll "${page} - 1")
    string(APPEND expect "state SCROLLID=${scroll}\n")
  endif()
  if(NOT scene IN_LIST E2E_PENDING_SCENES)
    string(APPEND expect "scene ${scene}\n")
  endif()
  file(WRITE ${E2E_BOARD_DIR}/board_${who}_${page}.replay "${script}")
  list(APPEND E2E_BOARD_REPLAYS ${E2E_BOARD_DIR}/board_${who}_${page}.replay)
  file(WRITE ${E2E_BOARD_DIR}/board_${who}_${page}.expect "${expect}")
  add_test(NAME replay.board_${who}_${page}
    COMMAND ${CMAKE_COMMAND} -DSALON=$<TARGET_FILE:salon> ${E2E_CHECKER} -DSCRIPT=${E2E_BOARD_DIR}/board_${who}_${page}.replay
            -DEXPECT=${E2E_BOARD_DIR}/board_${who}_${page}.expect -DOUT=${CMAKE_CURRENT_BINARY_DIR}/runs/board_${who}_${page}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/check_replay.cmake)
endforeach()
