list(APPEND PLATFORM_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/fonts_tests.cpp)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fonts_tests.cpp PROPERTIES
                            COMPILE_DEFINITIONS FONTCONV_PATH="$<TARGET_FILE:fontconv>")
