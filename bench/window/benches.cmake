# CPU use of the window front end, measured on the window's test probe under Xvfb.
list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp
     ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp)
list(APPEND BENCH_LIBS test_support)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WINDOW_PROBE=\"$<TARGET_FILE:window_probe>\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/platform/window/lsan.supp\"")
cmake_language(DEFER CALL add_dependencies quiz_bench window_probe)
