# The graphics library.
set(ROOM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bitmap_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/error_messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fills.cpp
    ${CMAKE_CURRENT_LIST_DIR}/images.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/palette.cpp
    ${CMAKE_CURRENT_LIST_DIR}/raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/raster_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stroke_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_settings.cpp)
