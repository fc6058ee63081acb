// What counts as a change the guard asks about besides the tools' edits: a new correct
// frame and a new display mode of a loaded task.
#include <gtest/gtest.h>

#include <string>

#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

// Load of a library of one task: the key that stops its frames closes the File menu.
constexpr const char* TAKE_THE_ONLY_TASK = "key Enter Enter Enter\nkey Esc\n";

// The guard's red box in the middle of a screen of any height.
bool guardShown(const tests_support::Image& snap) {
    return snap.width == 640 &&
           countColour(snap, RED, 150, snap.height / 2 - 30, 490, snap.height / 2 + 30) > 500;
}

TEST(UnsavedChanges, ANewCorrectFrameOrDisplayModeIsGuarded) {
    TaskBytes task;
    task.frames = {{20, 20, 100, 100}, {20, 20, 200, 100}};
    const std::string library = libraryOf({taskRecord(task)});
    const struct {
        const char* what;
        const char* steps;  // from the bar on Задача after the task was taken
    } changes[] = {
        {"correct frame",
         "key Right Right Right Enter\n"
         "key Down Down Down Down Down Enter\nkey Right Enter\nkey Esc\n"},
        {"display mode", "key Enter Down Down Down Enter\nkey Down Down Enter\nkey Esc\n"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::string folder = newFolder();
        tests_support::writeFile(folder + "/quiz_lib.qzl", library);
        const EditorRun r =
            runEditor(folder, std::string(TAKE_THE_ONLY_TASK) + c.steps +
                                  "key Esc\nsnap guard.png\n" + "key Right Enter\n");
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_TRUE(guardShown(r.snap("guard.png")));
    }
}

}  // namespace
}  // namespace tests_editor_shell
