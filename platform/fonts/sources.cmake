# The font tables, generated at build time: the video BIOS fonts from console-data's
# CP866 alt fonts, the graphics library's small stroked font from the Hershey fonts.
set(ROM_FONTS_CPP ${QUIZ_GENERATED_DIR}/rom_fonts.cpp)
set(ROM_FONT_FILES ${QUIZ_CONSOLE_FONTS}/alt-8x8.psf.gz ${QUIZ_CONSOLE_FONTS}/alt-8x14.psf.gz
                   ${QUIZ_CONSOLE_FONTS}/alt-8x16.psf.gz)
add_custom_command(
    OUTPUT ${ROM_FONTS_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_GENERATED_DIR}
    COMMAND fontconv ${ROM_FONTS_CPP}
            ROM_8X8 ${QUIZ_CONSOLE_FONTS}/alt-8x8.psf.gz
            ROM_8X14 ${QUIZ_CONSOLE_FONTS}/alt-8x14.psf.gz
            ROM_8X16 ${QUIZ_CONSOLE_FONTS}/alt-8x16.psf.gz
    DEPENDS fontconv ${ROM_FONT_FILES}
    COMMENT "Converting the CP866 console fonts")
set(STROKE_FONT_CPP ${QUIZ_GENERATED_DIR}/stroke_font.cpp)
set(STROKE_FONT_FILES ${QUIZ_HERSHEY_FONTS}/futural.jhf ${QUIZ_HERSHEY_FONTS}/cyrillic.jhf)
add_custom_command(
    OUTPUT ${STROKE_FONT_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_GENERATED_DIR}
    COMMAND strokefont ${STROKE_FONT_CPP} ${STROKE_FONT_FILES}
    DEPENDS strokefont ${STROKE_FONT_FILES}
    COMMENT "Converting the Hershey fonts into the small stroked font")
set(ROOM_SOURCES ${ROM_FONTS_CPP} ${STROKE_FONT_CPP})
