add_executable(runner_tests
    ${CMAKE_CURRENT_LIST_DIR}/classroom_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/code_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/journal_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/journal_session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kiosk_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printing_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/results_block_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runner_scenario.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_snapshot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/session_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_failure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_failure_window_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb_close.cpp
    ${CMAKE_CURRENT_LIST_DIR}/teacher_code_scenario_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_append_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_reading_test.cpp)
target_link_libraries(runner_tests PRIVATE runner_core test_support X11::X11 GTest::gtest_main)
target_compile_definitions(runner_tests PRIVATE QUIZRUN_PATH="$<TARGET_FILE:quizrun>")
add_dependencies(runner_tests quizrun)
gtest_discover_tests(runner_tests DISCOVERY_TIMEOUT 60)
# The start-up failure's and the kiosk's window tests run quizrun under Xvfb with the
# window tests' helpers.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/platform/window/lsan.supp\"")

# runner.state_in_records: the runner's library holds no variable of its own.
add_test(NAME runner.state_in_records
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DLIBRARIES=$<TARGET_FILE:runner_core>
                 -DPROGRAM=quizrun -P ${CMAKE_SOURCE_DIR}/tests/support/state_in_records.cmake)

add_test(NAME runner.machine_config
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/machine_config_test.sh $<TARGET_FILE:quizrun>
                 ${QUIZ_DEMO_DIR})
set_tests_properties(runner.machine_config PROPERTIES RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
