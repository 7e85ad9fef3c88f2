# Frame cost of drawing, the engine against plain SDL_RenderGeometry on the same quads: 500 pictures
# and the make-up at its fullest, on the software renderer and on SDL's OpenGL one (not part of CTest).
add_executable(render_bench ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE salon_host engine_sdl engine benchmark::benchmark)
target_compile_options(render_bench PRIVATE ${SALON_WARNINGS})
target_compile_definitions(render_bench PRIVATE SALON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
