list(APPEND EDITOR_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/task_state.cpp
     ${CMAKE_CURRENT_LIST_DIR}/library_messages.cpp
     ${CMAKE_CURRENT_LIST_DIR}/library_hooks.cpp
     ${CMAKE_CURRENT_LIST_DIR}/record_size.cpp
     ${CMAKE_CURRENT_LIST_DIR}/save_choice.cpp
     ${CMAKE_CURRENT_LIST_DIR}/screen_fit.cpp
     ${CMAKE_CURRENT_LIST_DIR}/library_commands.cpp
     ${CMAKE_CURRENT_LIST_DIR}/file_menu.cpp
     ${CMAKE_CURRENT_LIST_DIR}/outline.cpp
     ${CMAKE_CURRENT_LIST_DIR}/discard_guard.cpp
     ${CMAKE_CURRENT_LIST_DIR}/recovery_note.cpp
     ${CMAKE_CURRENT_LIST_DIR}/window_close.cpp)
