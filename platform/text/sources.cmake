set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/rom_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_style.cpp)
