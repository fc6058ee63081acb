// Load: browsing a library task by task, its refusals, and Delete of the task taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/screen_text.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

// File menu, Чтение, the offered name quiz_lib.qzl.
constexpr const char* OPEN_LOAD = "key Enter Enter Enter\n";
constexpr const char* QUIT = "key Esc Esc\n";
// After a Delete the task in memory is unsaved: the guard asks, Не сохранять answers.
constexpr const char* QUIT_DISCARDING = "key Esc Esc\nkey Right Enter\n";

// The first lines of the File menu's message boxes.
const char* const NOT_A_LIBRARY = "Чтение невозможно : библиотека зашифрована"_cp866;
const char* const NOTHING_LOADED = "Задача не прочитана из библиотеки."_cp866;
const char* const SIZE_OVER_MEMORY = "превышает объем свободной памяти"_cp866;

// The message box shows the line, white on its red.
bool says(const tests_support::Image& snap, const char* line) {
    return showsText(snap, line, WHITE);
}

// Task k shows one yellow line at row 60 + 40 k.
std::string browsedTask(int k) {
    const std::string text = "Задача №"_cp866 + std::to_string(k) + " ║"_cp866;
    TaskBytes task;
    task.frames = {{40, 20, 300, static_cast<int16_t>(50 + 40 * k)}};
    task.lines = {{100, static_cast<int16_t>(60 + 40 * k), 14, text}};
    return taskRecord(task);
}

const std::string TASK0 = browsedTask(0);
const std::string TASK1 = browsedTask(1);
const std::string TASK2 = browsedTask(2);

// The task shown: the band of rows in which a line of yellow text stands.
int shownTask(const tests_support::Image& snap) {
    int shown = -1;
    for (int k = 0; k < 3; ++k) {
        const int row = 60 + 40 * k;
        if (countColour(snap, YELLOW, 100, row + 1, 220, row + 14) > 20) {
            if (shown != -1) return -2;
            shown = k;
        }
    }
    return shown;
}

class Load : public testing::Test {
   protected:
    void SetUp() override {
        folder = newFolder();
        tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({TASK0, TASK1, TASK2}));
    }
    EditorRun run(const std::string& script) { return runEditor(folder, script); }
    std::string library() const { return tests_support::readFile(folder + "/quiz_lib.qzl"); }
    std::string folder;
};

TEST_F(Load, EscShowsTheNextTaskAndTheKeyAfterTheLastActsOnTheFileMenu) {
    // Enter after the last task starts Load again; Esc at its prompt tries the same
    // name, Enter takes task 0, and Delete then removes task 0.
    const EditorRun r = run(std::string(OPEN_LOAD) +
                            "snap t0.png\nkey Esc\nsnap t1.png\nkey Esc\nsnap t2.png\n"
                            "key Enter\nsnap again.png\nkey Esc\nsnap t0-again.png\nkey Enter\n"
                            "key Down Down Enter\n" +
                            QUIT_DISCARDING);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(shownTask(r.snap("t0.png")), 0);
    EXPECT_EQ(shownTask(r.snap("t1.png")), 1);
    EXPECT_EQ(shownTask(r.snap("t2.png")), 2);
    // The line input box stands at (40, 100) in its yellow border.
    EXPECT_GT(countColour(r.snap("again.png"), YELLOW, 40, 100, 600, 103), 100);
    EXPECT_EQ(shownTask(r.snap("t0-again.png")), 0);
    EXPECT_EQ(recordsOf(library()), (std::vector<std::string>{TASK1, TASK2}));
}

TEST_F(Load, DeleteRemovesTheTaskTakenAndASecondDeleteIsRefused) {
    const EditorRun r = run(std::string(OPEN_LOAD) +
                            "key Esc Enter\n"        // take task 1
                            "key Down Down Enter\n"  // Удалить
                            "key Down Down Enter\nsnap refused.png\nkey Esc\n" +
                            QUIT_DISCARDING);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(recordsOf(library()), (std::vector<std::string>{TASK0, TASK2}));
    EXPECT_TRUE(says(r.snap("refused.png"), NOTHING_LOADED));
}

TEST_F(Load, DeleteAfterSaveRemovesTheTaskLoadedNotTheOneSaved) {
    const EditorRun r = run(std::string(OPEN_LOAD) +
                            "key Esc Enter\n"         // take task 1
                            "key Down Enter Enter\n"  // Запись into the same library
                            "key Right Enter\n"       // Добавить новую
                            "key Up Up Enter\n" +     // from Cтереть up to Удалить
                            QUIT_DISCARDING);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(recordsOf(library()), (std::vector<std::string>{TASK0, TASK2, TASK1}));
}

TEST_F(Load, TheGuardsSaveIntoTheSameLibraryIsOfferedByTheBrowse) {
    // Delete of task 0 leaves it unsaved; Load's guard saves it back (a new file in the
    // library's place), and the browse shows it after the two others.
    const EditorRun r = run(std::string(OPEN_LOAD) +
                            "key Enter\n"            // take task 0
                            "key Down Down Enter\n"  // Удалить
                            "key Enter Enter\n"      // Чтение, the same name
                            "key Enter Enter\n"      // Сохранить, the same name
                            "key Esc Esc\nsnap appended.png\n" +
                            QUIT);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(recordsOf(library()), (std::vector<std::string>{TASK1, TASK2, TASK0}));
    EXPECT_EQ(shownTask(r.snap("appended.png")), 0);
}

TEST_F(Load, RefusalsLeaveTheTaskAndTheLibraryAlone) {
    struct Refusal {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Refusal refusals[] = {
        {"format word not 0", std::string("\0\1\1\0", 4) + TASK0, NOT_A_LIBRARY},
        {"empty library", libraryOf({}),
         "Выбранная библиотека пуста!Mожно только сохранять в нее"_cp866},
        {"directory past the file", std::string("\0\0\5\0\4\0\0\0", 8), NOT_A_LIBRARY},
    };
    for (const Refusal& refusal : refusals) {
        tests_support::writeFile(folder + "/quiz_lib.qzl", refusal.bytes);
        const EditorRun r = run(std::string(OPEN_LOAD) + "snap refused.png\nkey Esc\n" + QUIT);
        EXPECT_EQ(r.outcome.exitCode, 255) << refusal.what << r.outcome.errors;
        const tests_support::Image snap = r.snap("refused.png");
        EXPECT_TRUE(says(snap, refusal.message)) << refusal.what;
        // The start screen is still there: nothing was loaded.
        EXPECT_GT(countColour(snap, WHITE, 0, 0, 639, 349), 100) << refusal.what;
        EXPECT_EQ(library(), refusal.bytes) << refusal.what;
    }
}

TEST_F(Load, AMissingFileIsAskedForAgainUntilEsc) {
    tests_support::writeFile(folder + "/other.qzl", libraryOf({TASK2}));
    const EditorRun r =
        run("key Enter Enter\nkey Home\ntype x\nkey Enter\nsnap missing.png\n"
            "key Enter\nkey Del\ntype other.qzl\n"
            "key Del Del Del Del Del Del Del Del Del Del Del Del\nkey Enter\n"
            "snap other.png\n" +
            std::string(QUIT));
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(says(r.snap("missing.png"), "Файл недоступен ( отсутствует )."_cp866));
    EXPECT_EQ(shownTask(r.snap("other.png")), 2);
}

TEST_F(Load, ATaskThatDoesNotFitInMemoryIsSkippedWithTheMemoryMessage) {
    // With 1 KiB of memory the menus go without saved backgrounds; task 0's lines need
    // more 80-byte blocks than there are, task 1 fits.
    std::vector<LineBytes> lines;
    for (int i = 0; i < 12; ++i) lines.push_back({10, static_cast<int16_t>(20 * i), 4, "ж"_cp866});
    const std::string big = linesRecord(lines);
    tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({big, TASK1}));
    const EditorRun r =
        runEditor(folder,
                  std::string(OPEN_LOAD) +
                      "snap memory.png\nkey Esc\n"
                      "snap t1.png\nkey Esc\n"  // the last task: Esc closes the File menu
                      "key Enter Down Enter\nkey Home\ntype out\nkey Enter\n" +
                      QUIT,
                  {{"QUIZ_MEMORY", "1024"}});
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(says(r.snap("memory.png"), SIZE_OVER_MEMORY));
    EXPECT_EQ(shownTask(r.snap("t1.png")), 1);
    EXPECT_EQ(recordsOf(r.file("outquiz_lib.qzl")), (std::vector<std::string>{TASK1}));
}

TEST_F(Load, ARecordWithAnUnknownModeIsRefusedAndTheBrowseGoesOn) {
    std::string badMode = TASK0;
    badMode[4] = 7;
    tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({badMode, TASK1}));
    const EditorRun r = run(std::string(OPEN_LOAD) +
                            "snap refused.png\nkey Esc\n"
                            "snap t1.png\nkey Esc Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(says(r.snap("refused.png"), NOT_A_LIBRARY));
    EXPECT_EQ(shownTask(r.snap("t1.png")), 1);
}

// The bar after its first item (which a redraw shows unselected), the File menu and
// the hint bar of the 640 x 350 screen.
bool sameMenus(const tests_support::Image& a, const tests_support::Image& b) {
    return sameRegion(a, b, 100, 0, 427, 25) && sameRegion(a, b, 26, 25, 110, 144) &&
           sameRegion(a, b, 0, 323, 639, 349);
}

TEST_F(Load, ALastTaskThatCannotBeReadLeavesNoLoadedTaskAndTheMenusInTheirFont) {
    // The browse ends on a task too large for memory or damaged: the File menu comes
    // back as it was drawn at the start, and Delete says no task was loaded.
    std::vector<LineBytes> lines;
    for (int i = 0; i < 12; ++i) lines.push_back({10, static_cast<int16_t>(20 * i), 4, "ж"_cp866});
    std::string damaged = TASK1;
    damaged[35] = 40;  // a line count beyond 32, read after the record's mode is set
    const struct {
        const char* what;
        std::string last;
        std::vector<std::pair<std::string, std::string>> env;
    } cases[] = {
        {"too large for memory", linesRecord(lines), {{"QUIZ_MEMORY", "1024"}}},
        {"damaged", damaged, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = libraryOf({TASK0, c.last});
        tests_support::writeFile(folder + "/quiz_lib.qzl", bytes);
        const EditorRun r =
            runEditor(folder,
                      "key Enter\nsnap start.png\nkey Esc\n" + std::string(OPEN_LOAD) +
                          "key Esc\nkey Esc\nsnap after.png\n"
                          "key Down Down Enter\nsnap delete.png\nkey Esc\n" +
                          QUIT,
                      c.env);
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_TRUE(sameMenus(r.snap("start.png"), r.snap("after.png")));
        EXPECT_TRUE(says(r.snap("delete.png"), NOTHING_LOADED));
        EXPECT_EQ(library(), bytes);
    }
}

TEST_F(Load, DeleteFromALibraryThatCannotBeWrittenSaysSoAndKeepsTheHighlight) {
    // A read-only library: Delete shows the cannot-change box, and Enter after it asks
    // again, as the highlight stayed on Удалить.
    const std::string bytes = library();
    std::filesystem::permissions(folder + "/quiz_lib.qzl", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
    const EditorRun r = runEditorUnprivileged(
        folder, std::string(OPEN_LOAD) +
                    "key Enter\nkey Down Down Enter\nsnap refused.png\nkey Esc\n"
                    "key Enter\nsnap again.png\nkey Esc\n" +
                    QUIT);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    for (const char* snap : {"refused.png", "again.png"}) {
        EXPECT_TRUE(says(r.snap(snap), "Библиотека не может быть изменена:"_cp866)) << snap;
        EXPECT_TRUE(says(r.snap(snap), "  задача в ней не удалена."_cp866)) << snap;
    }
    EXPECT_EQ(library(), bytes);
}

}  // namespace
}  // namespace tests_editor_shell
