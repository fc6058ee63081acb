add_executable(library_tests
    ${CMAKE_CURRENT_LIST_DIR}/library_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/round_trip_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/write_failure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/broken_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_lock_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/journal_format_test.cpp)
target_link_libraries(library_tests PRIVATE tasklib test_support GTest::gtest_main)
gtest_discover_tests(library_tests DISCOVERY_TIMEOUT 60)
