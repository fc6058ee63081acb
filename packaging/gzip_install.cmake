# quiz_install_gzipped(SOURCE DESTINATION): SOURCE, a path under packaging/, is
# compressed at build time as Debian wants it (gzip -9n: the best compression, no
# name or time stamp) and installed into DESTINATION as SOURCE's name with .gz.
# The compressed files are listed in QUIZ_GZIPPED_FILES, which the build makes.
set(QUIZ_GZIPPED_FILES)
function(quiz_install_gzipped source destination)
    set(input ${QUIZ_PACKAGING_DIR}/${source})
    if(NOT EXISTS ${input})
        message(FATAL_ERROR "${input} is missing: every file the package lists must exist")
    endif()
    set(copy ${CMAKE_BINARY_DIR}/packaging/${source})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${input} ${copy}
                       COMMAND gzip -9nf ${copy}
                       DEPENDS ${input}
                       COMMENT "Compressing ${source}")
    install(FILES ${copy}.gz DESTINATION ${destination})
    set(QUIZ_GZIPPED_FILES ${QUIZ_GZIPPED_FILES} ${copy}.gz PARENT_SCOPE)
endfunction()
