set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/key_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboard_clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mouse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ticks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video.cpp)
