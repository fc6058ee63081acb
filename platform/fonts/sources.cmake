# The ROM fonts are generated from console-data's alt fonts at build time.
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
list(APPEND PLATFORM_SOURCES ${ROM_FONTS_CPP})
