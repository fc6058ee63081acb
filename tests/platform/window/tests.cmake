list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/key_codes_test.cpp)
