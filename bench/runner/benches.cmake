list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/student_run_bench.cpp)
list(APPEND BENCH_LIBS runner_core)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/student_run_bench.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "QUIZRUN_PATH=\"$<TARGET_FILE:quizrun>\"")
