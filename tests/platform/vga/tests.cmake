list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/controller_tests.cpp
     ${CMAKE_CURRENT_LIST_DIR}/scanout_tests.cpp)
