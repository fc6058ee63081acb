# Where the installed programs find what was installed beside them, relative to their
# own folder, so that it holds under any installation prefix: the manual (named by
# --help) and the demo classroom (copied by quiz-classroom).
include(GNUInstallDirs)
file(RELATIVE_PATH QUIZ_MANUAL_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DOCDIR}/docs/manual.md)
file(RELATIVE_PATH QUIZ_DEMO_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quiz/demo)
