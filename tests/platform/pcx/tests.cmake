list(APPEND PLATFORM_TEST_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/pcx_fixture.cpp
     ${CMAKE_CURRENT_LIST_DIR}/pcx_decode_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/pcx_palette_test.cpp
     ${CMAKE_CURRENT_LIST_DIR}/pcx_netpbm_test.cpp)
