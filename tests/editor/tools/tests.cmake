list(APPEND EDITOR_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/nudge_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/stepping_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/outline_classroom.cpp
     ${CMAKE_CURRENT_LIST_DIR}/outline_window_test.cpp
     ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tools_scenario.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/frame_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_scenario.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_import_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_formats_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_cut_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/messages_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/task_road_test.cpp)
# The outline's window test runs the editor under Xvfb with the window tests' helpers.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/platform/window/lsan.supp\"")
