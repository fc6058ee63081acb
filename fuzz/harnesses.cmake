# The fuzz harnesses and what each links. fuzz/ builds them with libFuzzer; the
# reliability tests build them with replay_main.cpp to run the inputs kept under
# tests/data/fuzz/<harness>/.
set(QUIZ_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUIZ_HARNESSES library pcx config roster end_marker script picture results journal gift aiken
    moodle_xml)
set(QUIZ_HARNESS_LIBS_library editor_core runner_core)
set(QUIZ_HARNESS_LIBS_pcx editor_core)
set(QUIZ_HARNESS_LIBS_config runner_core)
set(QUIZ_HARNESS_LIBS_roster runner_core)
set(QUIZ_HARNESS_LIBS_end_marker runner_core)
set(QUIZ_HARNESS_LIBS_script platform)
set(QUIZ_HARNESS_LIBS_picture picturelib)
set(QUIZ_HARNESS_LIBS_results results_core runner_core)
set(QUIZ_HARNESS_SOURCES_results ${CMAKE_SOURCE_DIR}/tests/results/block_generator.cpp)
set(QUIZ_HARNESS_LIBS_journal runner_core ZLIB::ZLIB)
foreach(reader gift aiken moodle_xml)
    set(QUIZ_HARNESS_LIBS_${reader} quizlib_core)
    set(QUIZ_HARNESS_SOURCES_${reader} ${CMAKE_SOURCE_DIR}/fuzz/question_checks.cpp)
endforeach()

# A program of harness `name`, with the extra sources given after it.
function(quiz_add_harness target name)
    add_executable(${target} ${QUIZ_FUZZ_DIR}/${name}_fuzz.cpp ${QUIZ_FUZZ_DIR}/fuzz_machine.cpp
                             ${QUIZ_HARNESS_SOURCES_${name}} ${ARGN})
    target_link_libraries(${target} PRIVATE ${QUIZ_HARNESS_LIBS_${name}} platform)
endfunction()

# The maker of the seed corpora, from the project's own writers (and gdk-pixbuf's,
# libpng's and libjpeg's, for the picture formats).
function(quiz_add_seed_maker target)
    add_executable(${target} ${QUIZ_FUZZ_DIR}/seeds_main.cpp ${QUIZ_FUZZ_DIR}/seed_files.cpp
                             ${CMAKE_SOURCE_DIR}/tests/library/picture/picture_files.cpp
                             ${CMAKE_SOURCE_DIR}/tests/results/block_generator.cpp)
    target_link_libraries(${target} PRIVATE demo_pcx tasklib platform picturelib runner_core quizlib_core
                                            PkgConfig::GDK_PIXBUF PNG::PNG JPEG::JPEG ZLIB::ZLIB)
endfunction()
