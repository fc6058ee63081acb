# The PCX decoding kit: decodes ZSoft PCX files onto the emulated display.
set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/colour_map.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display.cpp
    ${CMAKE_CURRENT_LIST_DIR}/header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_length.cpp)
