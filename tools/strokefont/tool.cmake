# strokefont: turns the Hershey simplex Roman and Cyrillic fonts into the small stroked font.
add_executable(strokefont
               ${CMAKE_CURRENT_LIST_DIR}/strokefont.cpp
               ${CMAKE_CURRENT_LIST_DIR}/jhf.cpp
               ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
               ${CMAKE_CURRENT_LIST_DIR}/missing_glyphs.cpp)
target_include_directories(strokefont PRIVATE ${CMAKE_SOURCE_DIR})
