list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_convert_bench.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/picture_decode_bench.cpp)
list(APPEND BENCH_LIBS picturelib ZLIB::ZLIB)
