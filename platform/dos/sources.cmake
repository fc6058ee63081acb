list(APPEND PLATFORM_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/arena.cpp
     ${CMAKE_CURRENT_LIST_DIR}/console.cpp
     ${CMAKE_CURRENT_LIST_DIR}/datetime.cpp
     ${CMAKE_CURRENT_LIST_DIR}/file_names.cpp
     ${CMAKE_CURRENT_LIST_DIR}/files.cpp
     ${CMAKE_CURRENT_LIST_DIR}/host_calls.cpp
     ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
     ${CMAKE_CURRENT_LIST_DIR}/program.cpp)
