// The line input box, driven through Save's file-name prompt: the name the keys leave
// in the field is the name of the library file Save creates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/editor/shell/editor_scenario.h"

namespace tests_editor_shell {
namespace {

// Opens the File menu, chooses Запись, takes the warning that the empty task has no
// frame with Enter and stands in its prompt, "quiz_lib.qzl".
constexpr const char* OPEN_SAVE_PROMPT = "key Enter Down Enter\nkey Enter\n";
// Accepts the field, leaves the File menu and quits (nothing unsaved, so no guard).
constexpr const char* ACCEPT_AND_QUIT = "key Enter\nkey Esc Esc\n";

struct FieldCase {
    const char* what;
    std::string keys;      // script lines typed into the prompt
    std::string fileName;  // the library Save then creates
    int bells;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.what;
}

class LineInput : public testing::TestWithParam<FieldCase> {};

TEST_P(LineInput, KeysLeaveTheNameSaveUses) {
    const FieldCase& c = GetParam();
    const std::string folder = newFolder();
    std::filesystem::create_directories(folder + "/sub");
    const EditorRun run =
        runEditor(folder, std::string(OPEN_SAVE_PROMPT) + c.keys + ACCEPT_AND_QUIT);
    EXPECT_EQ(run.outcome.exitCode, 255) << run.outcome.errors;
    EXPECT_TRUE(run.exists(c.fileName)) << c.fileName;
    EXPECT_EQ(run.bells(), c.bells);
}

const std::string A28(28, 'a');
const std::string CLEAR = "key Del Del Del Del Del Del Del Del Del Del Del Del\n";

INSTANTIATE_TEST_SUITE_P(
    Keys, LineInput,
    testing::Values(
        FieldCase{"insert mode pushes the text right", "type ab\n", "abquiz_lib.qzl", 0},
        FieldCase{"Ins switches to overwrite", "key Ins\ntype XY\n", "XYiz_lib.qzl", 0},
        FieldCase{"End stands on the last character", "key End\ntype s\n", "quiz_lib.qzsl", 0},
        FieldCase{"Backspace at position 1 only rings", "key Backspace\n", "quiz_lib.qzl", 1},
        FieldCase{"Delete at position 1 removes it", "key Del\n", "uiz_lib.qzl", 0},
        FieldCase{"Backspace deletes to the left", "key End Backspace\n", "quiz_lib.ql", 0},
        FieldCase{"Left at position 1 and Right at 40 ring",
                  "key Left\ntype " + A28 + "\nkey End Right\n", A28 + "quiz_lib.qzl", 2},
        FieldCase{"a full field refuses insertion", "type " + A28 + "b\n", A28 + "quiz_lib.qzl", 1},
        FieldCase{"a full field can be overwritten", "type " + A28 + "\nkey Ins End\ntype b\n",
                  A28 + "quiz_lib.qzb", 0},
        FieldCase{"file names take ./+_{}! and refuse \\, Cyrillic and @",
                  CLEAR + "type sub/a+b_{c}!.q\\ж@\n", "sub/a+b_{c}!.q", 3},
        FieldCase{"Home goes back to position 1", "key End\nkey Home\ntype Z\n", "Zquiz_lib.qzl",
                  0},
        FieldCase{"a blank field gives one blank", CLEAR, " ", 0}));

TEST(LineInputCancel, EscLeavesTheNameAsItWasAndTheNextPromptStartsInInsertMode) {
    // Esc at Save's prompt saves nothing and keeps the old name; the next prompt is in
    // insert mode again although the last one ended in overwrite mode.
    const std::string folder = newFolder();
    const EditorRun run = runEditor(folder, std::string(OPEN_SAVE_PROMPT) +
                                                "key Ins\ntype zz\nkey Esc\n"
                                                "key Up Up Up Enter\nkey Enter\ntype y\n" +
                                                ACCEPT_AND_QUIT);
    EXPECT_EQ(run.outcome.exitCode, 255) << run.outcome.errors;
    EXPECT_FALSE(run.exists("zziz_lib.qzl"));
    EXPECT_TRUE(run.exists("yquiz_lib.qzl"));
}

}  // namespace
}  // namespace tests_editor_shell
