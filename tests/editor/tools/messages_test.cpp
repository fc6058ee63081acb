// The tools' refusals through key scripts: commands on a task without items, a picture
// file that is missing and one that is not a PCX file.
#include <gtest/gtest.h>

#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;
using tests_editor_shell::RED;

// The width of the red box across the middle row of a 640 x 350 screen.
int redBoxWidth(const tests_support::Image& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x)
        if (image.at(x, 175) == RED) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

TEST(ToolMessages, CommandsOnATaskWithoutItemsOnlyShowAMessage) {
    // Выбрать in each submenu of an empty task shows its red box and changes nothing,
    // so quitting asks nothing.
    for (int item : {BAR_PICT, BAR_TEXT, BAR_ANSW}) {
        SCOPED_TRACE(item);
        const EditorRun r = tests_editor_shell::runEditor(
            tests_editor_shell::newFolder(),
            openSubmenu(item) + "key Down Enter\nsnap message.png\nkey Esc\nkey Esc Esc\n");
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_GT(redBoxWidth(r.snap("message.png")), 100);
    }
}

TEST(ToolMessages, AMissingFileAndAFileThatIsNotPcxAreReportedApart) {
    // "Ошибка в имени файла" comes in a narrower box than "Несоответствие формата"; no
    // picture is added either way.
    const std::string folder = tests_editor_shell::newFolder();
    tests_support::writeFile(folder + "/text.pcx", "This is not a picture.\r\n");
    const EditorRun r = tests_editor_shell::runEditor(
        folder, openSubmenu(BAR_PICT) +
                    "key Enter\ntype nothere\nkey Enter\nsnap missing.png\nkey Esc\n"
                    "key Enter\nkey Home Del Del Del Del Del Del Del\ntype text\nkey Enter\n"
                    "snap format.png\nkey Esc\nkey Esc Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    const int missing = redBoxWidth(r.snap("missing.png"));
    const int format = redBoxWidth(r.snap("format.png"));
    EXPECT_GT(missing, 100);
    EXPECT_GT(format, missing);
}

}  // namespace
}  // namespace tests_editor_tools
