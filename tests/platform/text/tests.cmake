list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/rom_text_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_style_test.cpp)
