// The recovery save on a hang-up of a headless editor (SIGHUP, SIGINT and SIGTERM from
// its script) and of one in a window (the X server killed, SIGHUP from outside): the
// library it keeps is the one Save would have written, a saved task is not kept, and
// the next start shows the note once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"
#include "tests/platform/window/xvfb.h"

namespace tests_editor_shell {
namespace {

constexpr const char* RECOVERED = "quizsmth-recovered.qzl";
constexpr const char* NOTE_DUE = "quizsmth-recovered.new";
// From the bar: a line added in Текст, which leaves the task unsaved inside that menu.
std::string addALine(const std::string& text = "Забыто") {
    return "key Right Right Enter\nkey Enter\ntype " + text + "\nkey Enter\n";
}
// From inside Текст: back to Задача, Запись (Enter at the warning that the task has no
// frame) into the library offered, and quit.
constexpr const char* SAVE = "key Esc Left Left Enter Down Enter\nkey Enter Enter\n";
constexpr const char* SAVE_AND_QUIT =
    "key Esc Left Left Enter Down Enter\nkey Enter Enter\nkey Esc Esc\n";

// What Save of the edited task writes into library, holding before until then.
std::string savedLibrary(const std::string& before, const std::string& text = "Забыто") {
    const std::string folder = tests_support::makeFolder("recovery-save");
    if (!before.empty()) tests_support::writeFile(folder + "/quiz_lib.qzl", before);
    const EditorRun r = runEditor(folder, addALine(text) + SAVE_AND_QUIT);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    return r.file("quiz_lib.qzl");
}

// The note's red box fills the middle of the screen; the start screen has none there.
bool noteShown(const tests_support::Image& snap) {
    return snap.width == 640 && countColour(snap, RED, 200, 150, 440, 200) > 10000;
}

TEST(HangUp, AnUnsavedTaskIsKeptAsSaveWouldHaveWrittenIt) {
    const std::string earlier = libraryOf({linesRecord()});
    const struct {
        const char* signal;
        std::string before;  // the recovery library before the hang-up
    } cases[] = {{"HUP", ""}, {"INT", ""}, {"TERM", earlier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const std::string saved = savedLibrary(c.before);
        const std::string folder = newFolder();
        if (!c.before.empty()) tests_support::writeFile(folder + "/" + RECOVERED, c.before);
        const EditorRun r = runEditor(folder, addALine() + "signal " + c.signal + "\n");
        EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
        EXPECT_EQ(r.file(RECOVERED), saved);
        EXPECT_TRUE(r.exists(NOTE_DUE));
        EXPECT_NE(r.outcome.errors.find("added to quizsmth-recovered.qzl"), std::string::npos);
        EXPECT_NE(r.log.find(std::string("hang-up SIG") + c.signal + "\n"), std::string::npos);
    }
}

TEST(HangUp, ASavedTaskEndsTheEditorWithNothingWritten) {
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder, addALine() + SAVE + "signal HUP\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(r.exists("quiz_lib.qzl"));
    EXPECT_FALSE(r.exists(RECOVERED));
    EXPECT_FALSE(r.exists(NOTE_DUE));
}

TEST(HangUp, ASignalWhileBrowsingAfterNotSavingKeepsNothing) {
    // An edited task given up at Load's guard (Не сохранять): the task on the screen is
    // one of the library's, so a hang-up during the browse has nothing to keep.
    const std::string folder = newFolder();
    tests_support::writeFile(folder + "/quiz_lib.qzl",
                             libraryOf({linesRecord(), linesRecord({}, 2)}));
    const EditorRun r = runEditor(folder, addALine() +
                                              "key Esc Left Left Enter Enter Enter\n"
                                              "key Right Enter\nsnap browse.png\nsignal HUP\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_FALSE(r.exists(RECOVERED));
    EXPECT_FALSE(r.exists(NOTE_DUE));
}

TEST(HangUp, AFolderThatCannotTakeTheTaskSendsItToTheStateFolderAndSaysWhere) {
    // The current folder is read-only for the editor (run as another user where the
    // tests run as root; else a folder stands in the recovery library's way): the task
    // goes to the state folder of XDG_STATE_HOME, or of HOME without it, and standard
    // error and the next start's note say where.
    const std::string expected = savedLibrary("");
    const bool root = geteuid() == 0;
    for (const bool xdg : {true, false}) {
        SCOPED_TRACE(xdg ? "XDG_STATE_HOME" : "HOME");
        const std::string folder = newFolder();
        const std::string home = tests_support::makeFolder(xdg ? "state-home" : "user-home");
        std::filesystem::permissions(home, std::filesystem::perms::all);
        const std::string state = home + (xdg ? "/quiz/" : "/.local/state/quiz/");
        tests_support::Run editor{QUIZSMTH_PATH, folder, "", {}, {}};
        editor.env = {{"XDG_STATE_HOME", xdg ? home : ""}, {"HOME", xdg ? "/nonexistent" : home}};
        if (root) {
            editor.program = "setpriv";
            editor.args = {"--reuid=65534", "--regid=65534", "--clear-groups", QUIZSMTH_PATH};
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
        } else {
            std::filesystem::create_directory(folder + "/" + RECOVERED);
        }
        editor.script = addALine() + "signal HUP\n";
        const tests_support::Outcome cut = tests_support::run(editor);
        EXPECT_EQ(cut.exitCode, 255) << cut.errors;
        EXPECT_EQ(tests_support::readFile(state + RECOVERED), expected);
        EXPECT_NE(cut.errors.find("added to " + state + RECOVERED), std::string::npos)
            << cut.errors;
        EXPECT_TRUE(tests_support::fileExists(state + NOTE_DUE));
        EXPECT_FALSE(tests_support::fileExists(folder + "/" + NOTE_DUE));

        // The snapshots go to the home, which the editor may write.
        editor.script =
            "snap " + home + "/note.png\nkey Enter\nsnap " + home + "/start.png\nkey Esc\n";
        const tests_support::Outcome next = tests_support::run(editor);
        EXPECT_EQ(next.exitCode, 255) << next.errors;
        const tests_support::Image note = tests_support::readPng(home + "/note.png");
        EXPECT_TRUE(noteShown(note));
        EXPECT_FALSE(tests_support::fileExists(state + NOTE_DUE)) << "shown once";
        EXPECT_FALSE(noteShown(tests_support::readPng(home + "/start.png")));
    }
}

TEST(RecoveryNote, TheNextStartShowsItOnceOnAScreenOfItsOwn) {
    const std::string folder = newFolder();
    ASSERT_EQ(runEditor(folder, addALine() + "signal TERM\n").outcome.exitCode, 255);
    const std::string recovered = tests_support::readFile(folder + "/" + RECOVERED);

    // Ended while the note is up, it is due again.
    const EditorRun cut = runEditor(folder, "snap note.png\nkill\n");
    EXPECT_TRUE(noteShown(cut.snap("note.png")));
    const tests_support::Image note = cut.snap("note.png");
    EXPECT_EQ(countColour(note, BLACK, 0, 0, 639, 60), 640 * 61) << "the note has the screen";
    EXPECT_TRUE(cut.exists(NOTE_DUE));

    const EditorRun read = runEditor(folder, "snap note.png\nkey Enter\nsnap start.png\nkey Esc\n");
    EXPECT_EQ(read.outcome.exitCode, 255) << read.outcome.errors;
    EXPECT_TRUE(noteShown(read.snap("note.png")));
    EXPECT_FALSE(read.exists(NOTE_DUE));
    EXPECT_EQ(read.file(RECOVERED), recovered);

    const EditorRun next = runEditor(folder, "snap start.png\nkey Esc\n");
    EXPECT_EQ(next.outcome.exitCode, 255) << next.outcome.errors;
    const tests_support::Image start = next.snap("start.png");
    EXPECT_FALSE(noteShown(start));
    EXPECT_TRUE(sameRegion(read.snap("start.png"), start, 0, 0, 639, 349))
        << "after the note, the start screen as always";
}

// Waits until the event log shows count Enter keys read; false after 10 seconds.
bool entersRead(const std::string& log, int count) {
    for (int tries = 0; tries < 200; ++tries) {
        const std::string text = tests_support::readFile(log);
        int found = 0;
        for (size_t at = 0; (at = text.find("key 0x1C0D", at)) != std::string::npos; ++at) ++found;
        if (found >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(HangUpWindow, TheXServerGoneOrASignalKeepsTheTaskAsSaveWouldHaveWrittenIt) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}))
        GTEST_SKIP() << "Xvfb or xdotool missing";
    const std::string saved = savedLibrary("", "Lost");
    const struct {
        const char* what;
        bool killServer;  // else SIGHUP to the editor
    } cases[] = {{"the X server killed", true}, {"SIGHUP", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(tests_platform_window::startDisplay()) << "Xvfb did not start";
        const std::string folder = newFolder();
        const std::string log = folder + "/events.log";
        const pid_t editor =
            tests_platform_window::startProgram({QUIZSMTH_PATH}, folder, {"QUIZ_LOG=" + log});
        ASSERT_FALSE(tests_platform_window::findWindow("quizsmth").empty())
            << "the editor's window did not appear";
        tests_platform_window::typeLines(
            "key Right\nkey Right\nkey Return\nkey Return\ntype Lost\nkey Return\n");
        ASSERT_TRUE(entersRead(log, 3)) << "the keys did not arrive";
        if (c.killServer) {
            tests_platform_window::stopDisplay();
        } else {
            kill(editor, SIGHUP);
        }
        EXPECT_EQ(tests_platform_window::waitProgram(editor, 10), 255);
        tests_platform_window::stopDisplay();
        EXPECT_EQ(tests_support::readFile(folder + "/" + RECOVERED), saved);
        EXPECT_NE(
            tests_support::readFile(log).find(c.killServer ? "hang-up display" : "hang-up SIGHUP"),
            std::string::npos);
        EXPECT_TRUE(
            noteShown(runEditor(folder, "snap note.png\nkey Enter Esc\n").snap("note.png")));
    }
}

}  // namespace
}  // namespace tests_editor_shell
