set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/colour_lookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scanout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tile_changes.cpp)
