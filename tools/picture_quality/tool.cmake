# The picture conversion's quality measure: picture_error, the mean CIEDE2000 between
# two pictures seen from a step back, used by measure.sh beside ImageMagick's best. It
# serves the tests (picture.quality), so it is built with them, and Little CMS is then
# required (cmake/Packages.cmake stops the configure without it).
if(QUIZ_TESTING)
    add_executable(picture_error ${CMAKE_CURRENT_LIST_DIR}/colour_error.cpp)
    target_link_libraries(picture_error PRIVATE picturelib taskformat PkgConfig::LCMS2)
endif()
