# folder_view(TARGET FOLDER): TARGET's sources, and those of whatever links it, reach
# FOLDER (a folder of the tree: runner, command_line) as FOLDER/ through a view of that
# folder alone, so that an include of a folder the target does not link fails to
# compile. The folder's own CMakeLists.txt must have inherited no include path.
function(folder_view target folder)
    get_directory_property(inherited INCLUDE_DIRECTORIES)
    if(inherited)
        message(FATAL_ERROR "${folder}/ must be added before any include_directories(): it "
                            "may see only itself and what it links")
    endif()
    set(view ${CMAKE_BINARY_DIR}/layer_views/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${view})
    else()
        target_include_directories(${target} PUBLIC ${view})
    endif()
endfunction()
