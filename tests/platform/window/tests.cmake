# window_tests: the window room's tests, a binary of their own because they alone drive
# the room with SDL's event records (SDL is the window room's private library). The
# Xvfb tests run window_probe in a real window.
add_executable(window_tests
    ${CMAKE_CURRENT_LIST_DIR}/key_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monitor_fit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_bell_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_full_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_mouse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_screen_test.cpp)
target_link_libraries(window_tests PRIVATE platform_window SDL2::SDL2 test_support
                                           GTest::gtest_main)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60)

add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
target_link_libraries(window_probe PRIVATE platform)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/xvfb_bell_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_full_screen_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_keys_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_mouse_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/xvfb_screen_test.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WINDOW_PROBE=\"$<TARGET_FILE:window_probe>\"")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/xvfb.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_CURRENT_LIST_DIR}/lsan.supp\"")
add_dependencies(window_tests window_probe)
