list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/gfx_fixture.cpp
     ${CMAKE_CURRENT_LIST_DIR}/changed_tiles_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/clip_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/fills_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/images_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/lines_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/modes_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/palette_record_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/snapshot_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/snapshot_test.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "GFX_FIXTURES=\"${CMAKE_CURRENT_LIST_DIR}/fixtures\"")
