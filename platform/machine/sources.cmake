list(APPEND PLATFORM_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/machine.cpp
     ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
     ${CMAKE_CURRENT_LIST_DIR}/start.cpp
     ${CMAKE_CURRENT_LIST_DIR}/timebase.cpp)
