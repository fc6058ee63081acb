# Windows under Xvfb: CPU use of the window's test probe and of the runner's and the
# editor's outlines on the classroom of the editor's outline test; the time from a key
# to changed pixels in the runner and the editor beside a bare SDL2 program; the share
# of the editor's frames that show its outline beside the runner's.
list(APPEND BENCH_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/key_latency_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/marching_frame_bench.cpp
     ${CMAKE_CURRENT_LIST_DIR}/window_pixels.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/shell/task_bytes.cpp
     ${CMAKE_SOURCE_DIR}/tests/editor/tools/outline_classroom.cpp
     ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp)
list(APPEND BENCH_LIBS test_support X11::X11 X11::Xtst)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/cpu_use_bench.cpp
             ${CMAKE_CURRENT_LIST_DIR}/key_latency_bench.cpp
             ${CMAKE_CURRENT_LIST_DIR}/marching_frame_bench.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WINDOW_PROBE=\"$<TARGET_FILE:window_probe>\""
             "QUIZRUN_PATH=\"$<TARGET_FILE:quizrun>\"" "QUIZSMTH_PATH=\"$<TARGET_FILE:quizsmth>\""
             "BARE_SDL_WINDOW=\"$<TARGET_FILE:bare_sdl_window>\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/window/xvfb.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "WINDOW_LSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/platform/window/lsan.supp\"")
# The key latency's baseline, a program of SDL alone.
add_executable(bare_sdl_window ${CMAKE_CURRENT_LIST_DIR}/bare_sdl_window.cpp)
target_link_libraries(bare_sdl_window PRIVATE SDL2::SDL2)
cmake_language(DEFER CALL add_dependencies quiz_bench window_probe quizrun quizsmth
               bare_sdl_window)
