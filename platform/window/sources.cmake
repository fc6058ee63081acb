set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/full_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monitor_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/speaker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window.cpp)
