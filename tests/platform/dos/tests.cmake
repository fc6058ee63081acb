list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/arena_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/console_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/files_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/paths_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/read_ahead_tests.cpp)
