list(APPEND PLATFORM_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/controller.cpp
     ${CMAKE_CURRENT_LIST_DIR}/palette.cpp
     ${CMAKE_CURRENT_LIST_DIR}/screen.cpp)
