list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/library_files.cpp
     ${CMAKE_CURRENT_LIST_DIR}/removal_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/locate_bench.cpp)
list(APPEND BENCH_LIBS tasklib)
