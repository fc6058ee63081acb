# The graphics library, with the small stroked font generated from the Hershey fonts.
set(STROKE_FONT_CPP ${QUIZ_GENERATED_DIR}/stroke_font.cpp)
set(STROKE_FONT_FILES ${QUIZ_HERSHEY_FONTS}/futural.jhf ${QUIZ_HERSHEY_FONTS}/cyrillic.jhf)
add_custom_command(
    OUTPUT ${STROKE_FONT_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_GENERATED_DIR}
    COMMAND strokefont ${STROKE_FONT_CPP} ${STROKE_FONT_FILES}
    DEPENDS strokefont ${STROKE_FONT_FILES}
    COMMENT "Converting the Hershey fonts into the small stroked font")
list(APPEND PLATFORM_SOURCES
     ${STROKE_FONT_CPP}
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
