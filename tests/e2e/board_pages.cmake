# Each page of each character's level board, played from launch: pick the character, swipe to the
# page, tap it. board_pages_writer writes the scripts and their checks into the build tree from the
# level order, so the scene each page must open follows it. The board has four pages.
add_executable(board_pages_writer ${CMAKE_CURRENT_SOURCE_DIR}/board_pages_writer.cpp)
target_link_libraries(board_pages_writer PRIVATE shell)
target_compile_options(board_pages_writer PRIVATE ${SALON_WARNINGS})

set(E2E_BOARD_DIR ${CMAKE_CURRENT_BINARY_DIR}/board)
file(MAKE_DIRECTORY ${E2E_BOARD_DIR})
set(E2E_BOARD_FILES)
foreach(who boy girl)
  foreach(page RANGE 1 4)
    list(APPEND E2E_BOARD_FILES ${E2E_BOARD_DIR}/board_${who}_${page}.replay
         ${E2E_BOARD_DIR}/board_${who}_${page}.expect)
    list(APPEND E2E_BOARD_REPLAYS ${E2E_BOARD_DIR}/board_${who}_${page}.replay)
    add_test(NAME replay.board_${who}_${page}
      COMMAND ${CMAKE_COMMAND} -DSALON=$<TARGET_FILE:salon> ${E2E_CHECKER}
              -DSCRIPT=${E2E_BOARD_DIR}/board_${who}_${page}.replay
              -DEXPECT=${E2E_BOARD_DIR}/board_${who}_${page}.expect
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/runs/board_${who}_${page}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/check_replay.cmake)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${E2E_BOARD_FILES}
                   COMMAND board_pages_writer ${E2E_BOARD_DIR}
                   DEPENDS board_pages_writer
                   COMMENT "Writing the level board's scripts from the level order")
add_custom_target(board_pages ALL DEPENDS ${E2E_BOARD_FILES})
