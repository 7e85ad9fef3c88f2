# The autoplayer: plays whole runs headless from what the screen shows (salon --autoplay).
add_library(salon_autoplay STATIC
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_hint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_monkey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_scrub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_sight.cpp
)
target_include_directories(salon_autoplay PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(salon_autoplay PUBLIC salon_host engine)
target_compile_options(salon_autoplay PRIVATE ${SALON_WARNINGS})
