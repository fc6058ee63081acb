list(APPEND EDITOR_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/outline_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/library_commands_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/load_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/recovery_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/save_mode_new_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/unsaved_changes_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/mode_change_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/save_replace_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/two_editors_test.cpp)
