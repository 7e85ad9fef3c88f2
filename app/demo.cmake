# The engine demo: a scene of sprites, a particle burst, a skeleton and a page view, in a window or as
# a headless screenshot.
add_library(salon_demo_scene STATIC ${CMAKE_CURRENT_LIST_DIR}/demo_scene.cpp)
target_include_directories(salon_demo_scene PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(salon_demo_scene PUBLIC engine)
target_compile_options(salon_demo_scene PRIVATE ${SALON_WARNINGS})
target_compile_definitions(salon_demo_scene PRIVATE SALON_DEMO_ASSETS="${CMAKE_CURRENT_LIST_DIR}/demo")

add_executable(salon_demo ${CMAKE_CURRENT_LIST_DIR}/demo_main.cpp)
target_link_libraries(salon_demo PRIVATE salon_demo_scene engine_sdl engine)
target_compile_options(salon_demo PRIVATE ${SALON_WARNINGS})
