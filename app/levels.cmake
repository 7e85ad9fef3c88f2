# The activity scenes the level order can open, registered from above the shell.
add_library(salon_levels STATIC ${CMAKE_CURRENT_LIST_DIR}/levels.cpp)
target_include_directories(salon_levels PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(salon_levels PUBLIC face hair shell engine)
target_compile_options(salon_levels PRIVATE ${SALON_WARNINGS})
