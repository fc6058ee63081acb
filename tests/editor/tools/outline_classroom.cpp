/*
 * Builds a small classroom on disk: a library holding one task made from FRAMES, the configuration
 * that names the library and the roster, and the roster itself. The file names inside QUIZCONF
 * must match the names written here.
 */
#include "tests/editor/tools/outline_classroom.h"

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/task_bytes.h"
#include "tests/support/scenario.h"

namespace tests_editor_tools {

void make(const std::string& folder) {
    tests_editor_shell::TaskBytes task;
    task.mode = 2;
    task.correctFrame = 1;
    for (const Frame& f : FRAMES)
        task.frames.push_back({static_cast<int16_t>(f.width), static_cast<int16_t>(f.height),
                               static_cast<int16_t>(f.x), static_cast<int16_t>(f.y)});
    task.lines = {{24, 16, 14, "Какая из фигур - трапеция? ═╬═"_cp866},
                  {24, 450, 7, "Любая клавиша - другой ответ"_cp866}};
    tests_support::writeFile(folder + "/quiz_lib.qzl",
                             tests_editor_shell::libraryOf({tests_editor_shell::taskRecord(task)}));
    // The text files use CR LF line ends and close with the byte 0x1A, the DOS end-of-file mark.
    tests_support::writeFile(
        folder + "/QUIZCONF",
        "Libname   quiz_lib.qzl\r\nManyTask  1\r\nMark3     1\r\nMark4     1\r\n"
        "Mark5     1\r\nTotalTime 900\r\nTaskTime  900\r\nShowTime  20\r\n"
        "Persons   students.nam\r\nOutput    quizer.res\r\nShow-Yes  1\r\n\x1a");
    tests_support::writeFile(folder + "/students.nam",
                             "9 А класс\r\n  101.\tИванова Мария 9А\r\n\x1a"_cp866);
}

}  // namespace tests_editor_tools
