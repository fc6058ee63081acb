# The picture conversion's quality measure: picture_error, the mean CIEDE2000 between
# two pictures seen from a step back, used by measure.sh beside ImageMagick's best.
if(TARGET PkgConfig::LCMS2)
    add_executable(picture_error ${CMAKE_CURRENT_LIST_DIR}/colour_error.cpp
                                 ${CMAKE_SOURCE_DIR}/imaging/host_files.cpp)
    target_link_libraries(picture_error PRIVATE picturelib PkgConfig::LCMS2)
endif()
