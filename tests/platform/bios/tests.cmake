list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/key_layout_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/keyboard_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/mouse_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/printer_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/video_tests.cpp)
