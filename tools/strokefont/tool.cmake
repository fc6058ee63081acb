# strokefont: turns the Hershey simplex Roman and Cyrillic fonts into the small stroked font.
add_executable(strokefont
               ${CMAKE_CURRENT_LIST_DIR}/main.cpp
               ${CMAKE_CURRENT_LIST_DIR}/jhf.cpp
               ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
               ${CMAKE_CURRENT_LIST_DIR}/compose.cpp)
target_include_directories(strokefont PRIVATE ${CMAKE_SOURCE_DIR})
