list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_bench.cpp)
list(APPEND BENCH_LIBS runner_core)
