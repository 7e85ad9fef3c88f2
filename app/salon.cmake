# The salon program: the game in a window, or headless from a touch script with a trace.
# The script parser stands alone (standard library only) so the fuzz target can take it.
add_library(salon_script STATIC ${CMAKE_CURRENT_LIST_DIR}/replay_script.cpp)
target_include_directories(salon_script PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(salon_script PRIVATE ${SALON_WARNINGS})

add_library(salon_host STATIC
  ${CMAKE_CURRENT_LIST_DIR}/replay_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/salon_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_shots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_format.cpp
)
target_include_directories(salon_host PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(salon_host PUBLIC salon_script salon_levels face hair shell engine_sdl engine)
target_compile_options(salon_host PRIVATE ${SALON_WARNINGS})

add_executable(salon ${CMAKE_CURRENT_LIST_DIR}/salon_main.cpp)
target_link_libraries(salon PRIVATE salon_host salon_autoplay)
target_compile_options(salon PRIVATE ${SALON_WARNINGS})
