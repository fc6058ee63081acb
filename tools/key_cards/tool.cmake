# The key cards: one printable A4 page each for the editor's keys and for the students,
# written once as HTML (docs/keycards/) and printed to PDF at build time by headless
# Chromium; without Chromium only the HTML pages are installed.
set(QUIZ_KEY_CARDS editor-keys.ru student-keys.ru CACHE INTERNAL "The key cards, by name")
set(QUIZ_KEY_CARDS_DIR ${CMAKE_BINARY_DIR}/keycards CACHE INTERNAL "The key cards as printed")
find_program(QUIZ_CHROMIUM chromium)
if(QUIZ_CHROMIUM)
    set(pdfs)
    foreach(card ${QUIZ_KEY_CARDS})
        set(html ${CMAKE_SOURCE_DIR}/docs/keycards/${card}.html)
        add_custom_command(
            OUTPUT ${QUIZ_KEY_CARDS_DIR}/${card}.pdf
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_KEY_CARDS_DIR}
            COMMAND ${CMAKE_CURRENT_LIST_DIR}/print_pdf.sh ${html} ${QUIZ_KEY_CARDS_DIR}/${card}.pdf
            DEPENDS ${html} ${CMAKE_CURRENT_LIST_DIR}/print_pdf.sh
            COMMENT "Printing the key card ${card} to PDF"
            VERBATIM)
        list(APPEND pdfs ${QUIZ_KEY_CARDS_DIR}/${card}.pdf)
    endforeach()
    add_custom_target(key_cards ALL DEPENDS ${pdfs})
else()
    message(STATUS "chromium not found: the key cards are installed as HTML alone "
                   "(install the Debian package chromium for their PDF)")
endif()
