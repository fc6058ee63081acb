// Save of a task loaded from the library it is saved into: the task takes the place of
// the loaded one or is added after the last, as the user chooses; Esc saves nothing.
// A new task, or another library, is appended without asking.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

const std::string TASK0 = taskRecord(taskWithLine(0));
const std::string TASK1 = taskRecord(taskWithLine(1));
const std::string TASK2 = taskRecord(taskWithLine(2));

// Task 1 as the script leaves it: a line "x" added on top of its own.
std::string editedTask1() {
    TaskBytes task = taskWithLine(1);
    LineBytes added = task.lines[0];
    added.text = "x";
    task.lines.push_back(added);
    return taskRecord(task);
}

// Takes task 1, adds a line "x" and stands at Save's choice of the same library.
constexpr const char* EDIT_AND_SAVE =
    "key Enter Enter Enter\nkey Esc Enter\n"       // Load, task 1
    "key Esc Right Right Enter\n"                  // Текст
    "key Enter\ntype x\nkey Enter\nkey Esc\n"      // Добавить
    "key Left Left Enter Down Enter\nkey Enter\n"  // Запись, the offered name
    "snap choice.png\n";
constexpr const char* QUIT = "key Esc Esc\n";
constexpr const char* QUIT_DISCARDING = "key Esc Esc\nkey Right Enter\n";

class SaveReplace : public testing::Test {
   protected:
    void SetUp() override { freshLibrary(); }
    void freshLibrary() {
        folder = newFolder();
        tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({TASK0, TASK1, TASK2}));
    }
    std::vector<std::string> records() const {
        return recordsOf(tests_support::readFile(folder + "/quiz_lib.qzl"));
    }
    std::string folder;
};

TEST_F(SaveReplace, TheChoiceReplacesAppendsOrSavesNothing) {
    const struct {
        const char* what;
        std::string keys;
        std::vector<std::string> records;
    } cases[] = {
        {"Заменить задачу 1", "key Enter\n" + std::string(QUIT), {TASK0, editedTask1(), TASK2}},
        {"Добавить новую",
         "key Right Enter\n" + std::string(QUIT),
         {TASK0, TASK1, TASK2, editedTask1()}},
        {"Esc", "key Esc\n" + std::string(QUIT_DISCARDING), {TASK0, TASK1, TASK2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshLibrary();
        const EditorRun r = runEditor(folder, EDIT_AND_SAVE + c.keys);
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        const tests_support::Image choice = r.snap("choice.png");
        ASSERT_EQ(choice.height, 350);
        EXPECT_GT(countColour(choice, RED, 150, 160, 490, 190), 500);
        EXPECT_EQ(records(), c.records);
    }
}

TEST_F(SaveReplace, AnotherSpellingOfTheLoadedLibraryIsTheSameLibrary) {
    // The name typed at Save's prompt stands for the loaded file in another way: the
    // choice is asked, and Заменить puts the task in place. The folder is short enough
    // for its absolute path to be typed.
    char shortFolder[] = "/tmp/qzXXXXXX";
    ASSERT_NE(mkdtemp(shortFolder), nullptr);
    folder = shortFolder;
    std::filesystem::create_directory(folder + "/sub");
    std::filesystem::create_symlink(folder + "/quiz_lib.qzl", folder + "/sub/link.qzl");
    // Task 1 taken and edited; at Save's prompt the offered name wiped out.
    constexpr const char* EDIT_AND_NAME =
        "key Enter Enter Enter\nkey Esc Enter\n"
        "key Esc Right Right Enter\nkey Enter\ntype x\nkey Enter\nkey Esc\n"
        "key Left Left Enter Down Enter\nkey Home Del Del Del Del Del Del Del Del Del Del Del "
        "Del\n";
    for (const std::string& name :
         {std::string("./quiz_lib.qzl"), std::string("QUIZ_LIB.QZL"),
          std::string("D:\\Quiz_Lib.qzl"), folder + "/quiz_lib.qzl", std::string("sub/link.qzl")}) {
        SCOPED_TRACE(name);
        tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({TASK0, TASK1, TASK2}));
        const EditorRun r = runEditor(
            folder,
            EDIT_AND_NAME + ("type " + name) + "\nkey Enter\nsnap choice.png\nkey Enter\n" + QUIT,
            {{"QUIZ_DRIVE_D", folder}});
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_GT(countColour(r.snap("choice.png"), RED, 150, 160, 490, 190), 500);
        EXPECT_EQ(records(), (std::vector<std::string>{TASK0, editedTask1(), TASK2}));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SaveReplace, ANewTaskIsAppendedWithoutAsking) {
    // Task 1 taken, then Cтереть and Запись into the same library.
    const EditorRun r = runEditor(folder,
                                  "key Enter Enter Enter\nkey Esc Enter\n"
                                  "key Up Enter\nkey Up Up Up Enter\nkey Enter Enter\n" +
                                      std::string(QUIT));
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(records(), (std::vector<std::string>{TASK0, TASK1, TASK2, linesRecord()}));
}

TEST_F(SaveReplace, AReplaceInALibraryThatCannotBeWrittenSaysSoAndChangesNothing) {
    const std::string bytes = tests_support::readFile(folder + "/quiz_lib.qzl");
    std::filesystem::permissions(folder + "/quiz_lib.qzl", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
    const EditorRun r = runEditorUnprivileged(
        folder,
        std::string(EDIT_AND_SAVE) + "key Enter\nsnap refused.png\nkey Esc\n" + QUIT_DISCARDING);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_GT(countColour(r.snap("refused.png"), RED, 300, 165, 340, 185), 100);
    EXPECT_EQ(tests_support::readFile(folder + "/quiz_lib.qzl"), bytes);
}

}  // namespace
}  // namespace tests_editor_shell
