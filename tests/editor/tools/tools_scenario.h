#pragma once
// What the editing tools' script tests share: the script steps that open a submenu
// and save the task, the task as Save wrote it, and the pixels of a saved image.
#include <functional>
#include <string>

#include "library/record_view.h"
#include "platform/gfx/graphics.h"
#include "tests/editor/shell/editor_scenario.h"

namespace tests_editor_tools {

// Bar items, as the script walks them from Задача.
constexpr int BAR_PICT = 1;
constexpr int BAR_TEXT = 2;
constexpr int BAR_ANSW = 3;

// The key name `times` times, each after a blank.
std::string repeat(const std::string& key, int times);
// From the bar on Задача: opens the submenu of bar item `item`.
std::string openSubmenu(int item);
// From inside the submenu of bar item `item`: back to the bar, Запись into the offered
// library, and quit.
std::string saveAndQuit(int item);
// The same for a task without frames: Enter at the warning that the runner will not
// show it.
std::string saveFramelessAndQuit(int item);

// The last task record of a library file, walked by the library's own reader.
struct SavedTask {
    std::string record;  // the bytes the view points into
    library::RecordView view;
    bool valid = false;
};
SavedTask lastSavedTask(const tests_editor_shell::EditorRun& run,
                        const std::string& name = "quiz_lib.qzl");

// lastSavedTask of a run that should have ended with the editor's quit (exit code
// 255); a failure of either is reported. The test stops when the result is not valid.
SavedTask savedTaskOf(const tests_editor_shell::EditorRun& run);

// A four-plane PCX file (made by the demo maker's writer) of a width x height picture
// with colourAt's colour numbers and the palette's colours.
std::string pcxFile(int width, int height, const std::function<int(int x, int y)>& colourAt,
                    const platform::gfx::Palette& palette);

// Runs quizrun (at path) on the folder's quiz_lib.qzl of one task for one student and
// returns its screen while the task is shown; its exit code 0 is checked.
tests_support::Image runnerScreen(const std::string& folder, const char* quizrun);

// The colour number of pixel (x, y) of an image block.
int imagePixel(const uint8_t* image, int x, int y);
// The text of a saved line as a string.
std::string lineText(const SavedTask& task, int index);

}  // namespace tests_editor_tools
