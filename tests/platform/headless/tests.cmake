# The probe program the end-to-end tests of the machine run headless.
add_executable(platform_probe ${CMAKE_CURRENT_LIST_DIR}/probe_main.cpp)
target_link_libraries(platform_probe PRIVATE platform)
cmake_language(DEFER CALL add_dependencies platform_tests platform_probe)
