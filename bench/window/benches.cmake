# CPU use in a window under Xvfb: the window's test probe, and the runner's and the
# editor's outlines on the classroom of the editor's outline test.
list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/shell/task_bytes.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/tools/outline_classroom.cpp
     ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp)
list(APPEND BENCH_LIBS test_support)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WINDOW_PROBE=\"$<TARGET_FILE:window_probe>\""
             "QUIZRUN_PATH=\"$<TARGET_FILE:quizrun>\"" "QUIZSMTH_PATH=\"$<TARGET_FILE:quizsmth>\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/platform/window/lsan.supp\"")
cmake_language(DEFER CALL add_dependencies quiz_bench window_probe quizrun quizsmth)
