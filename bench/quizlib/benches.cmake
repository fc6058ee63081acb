list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/check_bench.cpp)
list(APPEND BENCH_LIBS quizlib_core)
