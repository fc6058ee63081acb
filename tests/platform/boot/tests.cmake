list(APPEND PLATFORM_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/start_tests.cpp)
set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/start_tests.cpp PROPERTIES COMPILE_DEFINITIONS
    "PROBE_PATH=\"$<TARGET_FILE:platform_probe>\"")
