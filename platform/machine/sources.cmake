list(APPEND PLATFORM_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/machine.cpp
     ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
     ${CMAKE_CURRENT_LIST_DIR}/start.cpp
     ${CMAKE_CURRENT_LIST_DIR}/timebase.cpp)
# --version tells the project's version, --help where the installed manual is: found
# from the program's own folder, so it holds under any installation prefix.
include(GNUInstallDirs)
file(RELATIVE_PATH QUIZ_MANUAL_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DOCDIR}/README.md)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/start.cpp PROPERTIES
                            COMPILE_DEFINITIONS
                            "QUIZ_VERSION=\"${PROJECT_VERSION}\";QUIZ_MANUAL_FROM_BINDIR=\"${QUIZ_MANUAL_FROM_BINDIR}\"")
