# fontconv: turns the CP866 console fonts into the video BIOS character tables.
add_executable(fontconv
               ${CMAKE_CURRENT_LIST_DIR}/fontconv.cpp
               ${CMAKE_CURRENT_LIST_DIR}/psf.cpp
               ${CMAKE_CURRENT_LIST_DIR}/compose.cpp)
target_include_directories(fontconv PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fontconv PRIVATE ZLIB::ZLIB)
