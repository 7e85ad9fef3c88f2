# The action system's frame cost: many nodes each running a looping sequence (not part of CTest).
add_executable(actions_bench ${CMAKE_CURRENT_SOURCE_DIR}/actions_bench.cpp)
target_link_libraries(actions_bench PRIVATE engine benchmark::benchmark)
target_compile_options(actions_bench PRIVATE ${SALON_WARNINGS})
