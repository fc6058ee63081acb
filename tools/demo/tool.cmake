# The demo classroom, made at build time by the project's own code: pictures drawn
# with the graphics library, saved as PCX files, and a task library written by the
# library writer, with its configuration and roster, all under ${CMAKE_BINARY_DIR}/demo.
set(QUIZ_DEMO_DIR ${CMAKE_BINARY_DIR}/demo CACHE INTERNAL "The demo classroom as built")
add_library(demo_pcx STATIC ${CMAKE_CURRENT_LIST_DIR}/pcx_writer.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/output.cpp)
target_link_libraries(demo_pcx PUBLIC picturelib taskformat platform)
add_library(demo_content STATIC ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/tasks.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/classroom.cpp)
target_link_libraries(demo_content PUBLIC platform)

add_executable(quizdemo ${CMAKE_CURRENT_LIST_DIR}/quizdemo.cpp ${CMAKE_CURRENT_LIST_DIR}/maker.cpp)
target_link_libraries(quizdemo PRIVATE demo_content demo_pcx tasklib platform)
add_custom_command(
    OUTPUT ${QUIZ_DEMO_DIR}/quiz_lib.qzl
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIZ_DEMO_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_DEMO_DIR}
    COMMAND ${CMAKE_COMMAND} -E env QUIZ_VIDEO=headless QUIZ_SCRIPT=/dev/null
            $<TARGET_FILE:quizdemo> ${QUIZ_DEMO_DIR}
    DEPENDS quizdemo
    COMMENT "Making the demo classroom in ${QUIZ_DEMO_DIR}"
    VERBATIM)
add_custom_target(demo ALL DEPENDS ${QUIZ_DEMO_DIR}/quiz_lib.qzl)
