# The program quizsmth: editor_core with the task library and the editing tools.
if(TARGET editor_core AND TARGET tasklib AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/tools/sources.cmake)
    add_executable(quizsmth ${CMAKE_CURRENT_LIST_DIR}/quizsmth.cpp)
    target_link_libraries(quizsmth PRIVATE editor_core command_line)
endif()
