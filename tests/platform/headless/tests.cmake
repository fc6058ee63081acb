# The probe program the end-to-end tests of the machine run headless.
add_executable(platform_probe ${CMAKE_CURRENT_LIST_DIR}/probe_main.cpp)
target_link_libraries(platform_probe PRIVATE platform)
cmake_language(DEFER CALL add_dependencies platform_tests platform_probe)

list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/probe_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/script_tests.cpp)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/probe_tests.cpp PROPERTIES
                            COMPILE_DEFINITIONS PROBE_PATH="$<TARGET_FILE:platform_probe>")
