# Installation and the Debian package: the two programs on the PATH with their desktop
# entries and icon, the launcher that runs them in the user's classroom folder, the
# demo classroom to copy from, and the manual.
include(GNUInstallDirs)
set(QUIZ_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUIZ_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quiz)
# Installing and packaging take what the build made; they do not build it first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

foreach(program quizsmth quizrun)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        install(FILES ${QUIZ_PACKAGING_DIR}/${program}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    endif()
endforeach()

# The launcher finds the demo relative to itself, so it works under any prefix.
configure_file(${QUIZ_PACKAGING_DIR}/quiz-classroom.in ${CMAKE_BINARY_DIR}/packaging/quiz-classroom
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/quiz-classroom DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUIZ_PACKAGING_DIR}/quiz.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TARGET demo)
    install(DIRECTORY ${QUIZ_DEMO_DIR}/ DESTINATION ${QUIZ_SHARE_DIR}/demo)
endif()
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The quiz developers")
set(CPACK_PACKAGE_CONTACT "The quiz developers <quiz@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Two keyboard-driven programs for computer-based tests in a classroom.
quizsmth composes tasks of text lines, PCX pictures and answer frames into a task
library; quizrun identifies each student, puts random tasks under time limits,
marks and grades them and appends the results to a file or the printer.
Both run on an emulated EGA/VGA PC in a window. A demo classroom is included.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
find_program(QUIZ_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUIZ_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libsdl2-2.0-0, libpng16-16, zlib1g")
endif()
include(CPack)
