list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/live_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/results_bench.cpp
     ${CMAKE_SOURCE_DIR}/tests/results/block_generator.cpp)
list(APPEND BENCH_LIBS results_core runner_core)
