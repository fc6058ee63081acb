list(APPEND PLATFORM_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/run.cpp
     ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
     ${CMAKE_CURRENT_LIST_DIR}/start.cpp
     ${CMAKE_CURRENT_LIST_DIR}/timebase.cpp)
# --version tells the project's version.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/start.cpp PROPERTIES
                            COMPILE_DEFINITIONS QUIZ_VERSION="${PROJECT_VERSION}")
