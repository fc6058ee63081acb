# The Debian package (cpack -G DEB): its control fields, the maintainer given at
# configure time, and the copyright and changelog that Debian's policy asks for.
# lintian checks the result (.ci/run).
set(QUIZ_MAINTAINER "Quiz Classroom Maintainers <maintainers@quiz-classroom.org>"
    CACHE STRING "The Debian package's Maintainer field, as: Name <address>")
if(NOT QUIZ_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
    message(FATAL_ERROR "QUIZ_MAINTAINER must read Name <address>, not: ${QUIZ_MAINTAINER}")
endif()

# The changelog's newest entry is the version being packaged.
file(STRINGS ${QUIZ_PACKAGING_DIR}/changelog QUIZ_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT QUIZ_CHANGELOG_TOP MATCHES "^quiz \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with \"${QUIZ_CHANGELOG_TOP}\": "
                        "add an entry for version ${PROJECT_VERSION} on top")
endif()
install(FILES ${QUIZ_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A package that is its own upstream keeps its changelog as changelog.gz.
quiz_install_gzipped(changelog ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The quiz developers")
set(CPACK_PACKAGE_CONTACT "${QUIZ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUIZ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Two keyboard-driven programs for computer-based tests in a classroom.
quizsmth composes tasks of text lines, pictures (PNG, JPEG, GIF, BMP or
PCX) and answer frames into a task library; quizrun identifies each
student, puts random tasks under time limits, marks and grades them and
appends the results to a file or the printer. Both run on an emulated
EGA/VGA PC in a window and speak Russian. quizres turns the results into
marks for the gradebook, spreadsheets and task statistics; quizimg makes
pictures into 16-colour PCX files; quizlib imports questions written as
text (GIFT, Aiken, Moodle XML), checks, shows, prints and exports a task
library. A demo classroom and a classroom kiosk session are included.")
# The runner prints through lp.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
find_program(QUIZ_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUIZ_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libsdl2-2.0-0, libpng16-16, libjpeg62-turbo, zlib1g, libxlsxwriter4, libgdk-pixbuf-2.0-0, libxml2, libcpp-httplib0.11")
endif()
include(CPack)
