list(APPEND EDITOR_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/nudge_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/outline_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/tools_scenario.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/frame_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_scenario.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_tools_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_import_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_cut_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/messages_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/task_road_test.cpp)
