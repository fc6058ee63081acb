list(APPEND EDITOR_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/text_style.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menu_run.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menus.cpp
     ${CMAKE_CURRENT_LIST_DIR}/hint_bar.cpp
     ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
     ${CMAKE_CURRENT_LIST_DIR}/line_input.cpp
     ${CMAKE_CURRENT_LIST_DIR}/title_screen.cpp
     ${CMAKE_CURRENT_LIST_DIR}/menu_bar.cpp)
