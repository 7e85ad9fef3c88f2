# The game's figures (not part of CTest): whole autoplayed runs (simulated seconds per wall second,
# peak memory of a salon run), and scene set-up and the level board's frame (scenes_bench).
add_executable(run_bench ${CMAKE_CURRENT_SOURCE_DIR}/run_bench.cpp)
target_link_libraries(run_bench PRIVATE salon_autoplay benchmark::benchmark)
target_compile_options(run_bench PRIVATE ${SALON_WARNINGS})
target_compile_definitions(run_bench PRIVATE SALON_PROGRAM="$<TARGET_FILE:salon>")
add_dependencies(run_bench salon)

add_executable(scenes_bench ${CMAKE_CURRENT_SOURCE_DIR}/scenes_bench.cpp)
target_link_libraries(scenes_bench PRIVATE salon_levels face hair shell engine_sdl engine benchmark::benchmark)
target_compile_options(scenes_bench PRIVATE ${SALON_WARNINGS})
