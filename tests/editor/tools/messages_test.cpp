// The tools' refusals through key scripts: commands on a task without items, a picture
// file that is missing and one that is not a PCX file, each with its message.
#include <gtest/gtest.h>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/screen_text.h"
#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;
using tests_editor_shell::WHITE;

TEST(ToolMessages, CommandsOnATaskWithoutItemsOnlyShowAMessage) {
    // Выбрать in each submenu of an empty task shows its box and changes nothing, so
    // quitting asks nothing.
    const struct {
        int item;
        const char* says;
    } cases[] = {{BAR_PICT, " графических образов."_cp866},
                 {BAR_TEXT, " В задаче текста нет. "_cp866},
                 {BAR_ANSW, "Поля ответов не введены."_cp866}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const EditorRun r = tests_editor_shell::runEditor(
            tests_editor_shell::newFolder(),
            openSubmenu(c.item) + "key Down Enter\nsnap message.png\nkey Esc\nkey Esc Esc\n");
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_TRUE(tests_editor_shell::showsText(r.snap("message.png"), c.says, WHITE));
    }
}

TEST(ToolMessages, AMissingFileAndAFileThatIsNotPcxAreReportedApart) {
    // "Ошибка в имени файла", then "Несоответствие формата"; no picture is added either
    // way.
    const std::string folder = tests_editor_shell::newFolder();
    tests_support::writeFile(folder + "/text.pcx", "This is not a picture.\r\n");
    const EditorRun r = tests_editor_shell::runEditor(
        folder, openSubmenu(BAR_PICT) +
                    "key Enter\ntype nothere\nkey Enter\nsnap missing.png\nkey Esc\n"
                    "key Enter\nkey Home Del Del Del Del Del Del Del\ntype text\nkey Enter\n"
                    "snap format.png\nkey Esc\nkey Esc Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(
        tests_editor_shell::showsText(r.snap("missing.png"), "Ошибка в имени файла"_cp866, WHITE));
    EXPECT_TRUE(
        tests_editor_shell::showsText(r.snap("format.png"), "Несоответствие формата"_cp866, WHITE));
}

}  // namespace
}  // namespace tests_editor_tools
