# The answer journal's cost per answer; one student's whole run beside larger libraries
# and rosters; the runner headless: a student's 900 virtual seconds beside a start and
# stop, and memory over a day of 2 000 students.
list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/journal_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/student_run_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/headless_run_bench.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/shell/task_bytes.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/tools/outline_classroom.cpp)
list(APPEND BENCH_LIBS runner_core test_support)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/student_run_bench.cpp
             ${CMAKE_CURRENT_LIST_DIR}/headless_run_bench.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "QUIZRUN_PATH=\"$<TARGET_FILE:quizrun>\"")
cmake_language(DEFER CALL add_dependencies quiz_bench quizrun)
