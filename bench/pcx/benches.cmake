list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/pcx_decode_bench.cpp)
list(APPEND BENCH_LIBS platform_pcx)
