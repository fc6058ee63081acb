// Library commands in-process: Delete removes only the record it loaded, still at its
// number, and closing the window keeps an unsaved task in the recovery library and
// leaves the note for the next start.
#include "editor/task/library_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/task/library_hooks.h"
#include "editor/task/window_close.h"
#include "library/directory.h"
#include "library/record_digest.h"
#include "platform/bios/keyboard.h"
#include "platform/dos/files.h"
#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/graphics_fixture.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

class LibraryCommands : public EditorGraphics {
   protected:
    void SetUp() override {
        EditorGraphics::SetUp();
        editor::task::installLibraryHandlers(ui);
        folder = newFolder();
        // The tests open libraries by bare file name, so the new folder has to be the working
        // directory.
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    std::string folder;
};

TEST_F(LibraryCommands, DeleteOfATaskTheLibraryNoLongerHoldsIsRefused) {
    // The two records differ in mode, so the bytes left over show which one was removed.
    const std::string bytes = libraryOf({linesRecord(), linesRecord({}, 2)});
    tests_support::writeFile(folder + "/two.qzl", bytes);
    std::strcpy(session.library.loadedLibraryName, "two.qzl");
    session.taskSaved = true;
    // Task 1 as loaded; then a number past the end, and task 0, which is not that record.
    const int handle = platform::dos::open("two.qzl", platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    ASSERT_EQ(library::checkLibrary(handle, &directory), 0);
    // The digest is set once, for record 1; the deletes below vary only the task number against
    // it.
    ASSERT_EQ(library::digestTask(handle, directory, 1, &session.library.loadedRecord), 0);
    platform::dos::close(handle);
    for (int16_t k : {2, 0}) {
        session.library.loadedTaskIndex = k;
        // Queued before the call, because the box reads its key inside deleteFromLibrary; the
        // empty queue afterwards shows that the key was taken.
        typeAhead({platform::bios::KEY_ESC});  // closes the changed-elsewhere box
        editor::task::deleteFromLibrary(session);
        EXPECT_FALSE(platform::bios::keyWaiting());
        EXPECT_EQ(tests_support::readFile(folder + "/two.qzl"), bytes);
        EXPECT_TRUE(session.taskSaved);
    }

    // With the number matching the digest the delete goes through: record 0 remains, no task
    // counts as loaded, and the task in memory is unsaved now that its library copy is gone.
    session.library.loadedTaskIndex = 1;
    editor::task::deleteFromLibrary(session);
    EXPECT_EQ(recordsOf(tests_support::readFile(folder + "/two.qzl")),
              (std::vector<std::string>{linesRecord()}));
    EXPECT_EQ(session.library.loadedTaskIndex, -1);
    EXPECT_FALSE(session.taskSaved);
}

TEST_F(LibraryCommands, ClosingTheWindowKeepsAnUnsavedTaskInTheRecoveryLibrary) {
    session.taskSaved = false;
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test and the
    // session here stays as it was, while the files the child writes remain to be checked. The
    // pattern is matched against the child's stderr.
    EXPECT_EXIT(editor::task::closeWindow(session), testing::ExitedWithCode(255),
                "quizsmth-recovered.qzl");
    EXPECT_EQ(tests_support::readFile(folder + "/quizsmth-recovered.qzl"),
              libraryOf({linesRecord()}));
    EXPECT_TRUE(tests_support::fileExists(folder + "/quizsmth-recovered.new"));

    // Both files go first, so that their absence at the end tells about the second close, made
    // with the task saved.
    for (const char* name : {"/quizsmth-recovered.qzl", "/quizsmth-recovered.new"})
        std::remove((folder + name).c_str());
    session.taskSaved = true;
    EXPECT_EXIT(editor::task::closeWindow(session), testing::ExitedWithCode(255), "");
    EXPECT_FALSE(tests_support::fileExists(folder + "/quizsmth-recovered.qzl"));
    EXPECT_FALSE(tests_support::fileExists(folder + "/quizsmth-recovered.new"));
}

}  // namespace
}  // namespace tests_editor_shell
