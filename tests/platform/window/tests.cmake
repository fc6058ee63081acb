list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/key_events_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/xvfb.cpp
     ${CMAKE_CURRENT_LIST_DIR}/xvfb_bell_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/xvfb_keys_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/xvfb_screen_test.cpp)

# The window's tests run this probe in a real window under Xvfb.
add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
target_link_libraries(window_probe PRIVATE platform)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/xvfb_bell_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_keys_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_screen_test.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WINDOW_PROBE=\"$<TARGET_FILE:window_probe>\"")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/xvfb.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_CURRENT_LIST_DIR}/lsan.supp\"")
cmake_language(DEFER CALL add_dependencies platform_tests window_probe)
