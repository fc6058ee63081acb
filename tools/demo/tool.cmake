# The demo classroom, made at build time by the project's own code: pictures drawn
# with the graphics library, saved as PCX files, and a task library written by the
# library writer, with its configuration and roster, all under ${CMAKE_BINARY_DIR}/demo.
set(QUIZ_DEMO_DIR ${CMAKE_BINARY_DIR}/demo)
add_library(demo_pcx STATIC ${CMAKE_CURRENT_LIST_DIR}/pcx_writer.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/output.cpp)
add_library(demo_content STATIC ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/tasks.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/classroom.cpp)
