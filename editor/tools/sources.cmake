list(APPEND EDITOR_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/nudge.cpp
     ${CMAKE_CURRENT_LIST_DIR}/stepping.cpp
     ${CMAKE_CURRENT_LIST_DIR}/submenu_loop.cpp
     ${CMAKE_CURRENT_LIST_DIR}/frame_tools.cpp
     ${CMAKE_CURRENT_LIST_DIR}/answer_menu.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_tools.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_menu.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_convert.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_cut.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_import.cpp
     ${CMAKE_CURRENT_LIST_DIR}/picture_tools.cpp)
