# One frame of 500 textured quads through the engine and the software renderer, against the same quads
# drawn by plain SDL_RenderGeometry calls (not part of CTest).
add_executable(render_bench ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE engine_sdl engine benchmark::benchmark)
target_compile_options(render_bench PRIVATE ${SALON_WARNINGS})
