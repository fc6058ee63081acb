# Installation: the programs on the PATH with their desktop entries, icon and manual
# pages, the launcher that runs them in the user's classroom folder, the demo
# classroom to copy from, and the manual. The Debian package is made in
# debian_package.cmake.
include(GNUInstallDirs)
set(QUIZ_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUIZ_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quiz)
# Installing and packaging take what the build made; they do not build it first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(${QUIZ_PACKAGING_DIR}/gzip_install.cmake)

# Programs and menu entries, one line each.
install(TARGETS
    quizsmth
    quizrun
    quizres
    quizimg
    quizlib
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
    ${QUIZ_PACKAGING_DIR}/quizsmth.desktop
    ${QUIZ_PACKAGING_DIR}/quizrun.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres show of the two programs (AppStream).
install(FILES
    ${QUIZ_PACKAGING_DIR}/org.quiz_classroom.quizrun.metainfo.xml
    ${QUIZ_PACKAGING_DIR}/org.quiz_classroom.quizsmth.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The classroom kiosk: a login session of the runner alone, and an autostart entry an
# administrator copies into an ordinary desktop session instead.
install(FILES ${QUIZ_PACKAGING_DIR}/quiz-kiosk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions)
install(FILES ${QUIZ_PACKAGING_DIR}/quizrun-autostart.desktop DESTINATION ${QUIZ_SHARE_DIR})

# The launcher finds the demo relative to itself, so it works under any prefix.
include(${CMAKE_SOURCE_DIR}/command_line/licence.cmake)
configure_file(${QUIZ_PACKAGING_DIR}/quiz-classroom.in ${CMAKE_BINARY_DIR}/packaging/quiz-classroom
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/quiz-classroom DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUIZ_PACKAGING_DIR}/quiz.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${QUIZ_DEMO_DIR}/ DESTINATION ${QUIZ_SHARE_DIR}/demo)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
if(TARGET key_cards)
    foreach(card ${QUIZ_KEY_CARDS})
        install(FILES ${QUIZ_KEY_CARDS_DIR}/${card}.pdf DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs/keycards)
    endforeach()
endif()

# Manual pages, one line a page: the English one is man/manN/PAGE.N and the Russian
# one man/ru/manN/PAGE.N in this folder; both are installed gzipped.
set(QUIZ_MANUAL_PAGES
    quizrun.1
    quizsmth.1
    quiz-classroom.1
    quizres.1
    quizimg.1
    quizlib.1
)
foreach(page ${QUIZ_MANUAL_PAGES})
    string(REGEX REPLACE "^.*\\." "man" section ${page})
    foreach(language "" "ru/")
        quiz_install_gzipped(man/${language}${section}/${page}
                             ${CMAKE_INSTALL_MANDIR}/${language}${section})
    endforeach()
endforeach()

include(${QUIZ_PACKAGING_DIR}/debian_package.cmake)
add_custom_target(packaging_files ALL DEPENDS ${QUIZ_GZIPPED_FILES})
