list(APPEND EDITOR_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/editor_scenario.cpp
     ${CMAKE_CURRENT_LIST_DIR}/graphics_fixture.cpp
     ${CMAKE_CURRENT_LIST_DIR}/screen_text.cpp
     ${CMAKE_CURRENT_LIST_DIR}/task_bytes.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_style_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menu_engine_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menu_bar_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/line_input_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/guard_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp)
