// The library lock between processes: a held lock makes another program wait and then
// give up, or go on as soon as it is let go; every name of one library finds one lock
// file, which takes the library's permissions; a folder where none can be made says so.
#include "library/library_lock.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/scenario.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string lockPathOf(const std::string& library) {
    char path[PATH_MAX];
    EXPECT_TRUE(library::lockFilePath(library.c_str(), path, sizeof path)) << library;
    return path;
}

int msSince(Clock::time_point start) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A child process that takes the lock, tells the parent through the pipe, and keeps it
// for holdMs before it ends (which lets it go).
pid_t holdInChild(const std::string& library, int holdMs) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        library::LibraryLock lock;
        const bool taken =
            library::lockLibrary(library.c_str(), 0, &lock) == library::LockResult::TAKEN;
        const char answer = taken ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) _exit(2);
        usleep(useconds_t(holdMs) * 1000);
        _exit(taken ? 0 : 1);
    }
    close(ready[1]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    EXPECT_EQ(answer, 'y');
    return child;
}

int exitOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LibraryLock, AHeldLockMakesTheOtherWaitThenGiveUpOrGoOn) {
    const std::string folder = tests_support::makeFolder("lock-wait");
    const std::string library = folder + "/quiz_lib.qzl";
    tests_support::writeFile(library, "");

    const pid_t longHolder = holdInChild(library, 3000);
    library::LibraryLock lock;
    Clock::time_point start = Clock::now();
    EXPECT_EQ(library::lockLibrary(library.c_str(), 300, &lock), library::LockResult::BUSY);
    EXPECT_GE(msSince(start), 250) << "it waited";
    EXPECT_EQ(lock.fd, -1);
    EXPECT_EQ(library::lockLibrary(library.c_str(), 0, &lock), library::LockResult::BUSY);
    kill(longHolder, SIGKILL);  // a program that dies lets its lock go
    exitOf(longHolder);

    const pid_t shortHolder = holdInChild(library, 300);
    start = Clock::now();
    ASSERT_EQ(library::lockLibrary(library.c_str(), 10000, &lock), library::LockResult::TAKEN);
    EXPECT_LT(msSince(start), 3000);
    EXPECT_EQ(exitOf(shortHolder), 0);

    // Held here, the lock keeps a child out; let go, the child takes it.
    const pid_t child = fork();
    if (child == 0) {
        library::LibraryLock other;
        _exit(library::lockLibrary(library.c_str(), 0, &other) == library::LockResult::BUSY ? 0
                                                                                            : 1);
    }
    EXPECT_EQ(exitOf(child), 0);
    library::unlockLibrary(&lock);
    EXPECT_EQ(lock.fd, -1);
    holdInChild(library, 0);
}

TEST(LibraryLock, EveryNameOfOneLibraryFindsOneLockFile) {
    const std::string folder = tests_support::makeFolder("lock-names");
    std::filesystem::create_directory(folder + "/sub");
    tests_support::writeFile(folder + "/quiz_lib.qzl", "");
    std::filesystem::create_symlink(folder + "/quiz_lib.qzl", folder + "/sub/link.qzl");
    const std::string expected =
        std::filesystem::canonical(folder).string() + "/quiz_lib.qzl" + library::LOCK_FILE_SUFFIX;
    EXPECT_EQ(lockPathOf(folder + "/quiz_lib.qzl"), expected);
    EXPECT_EQ(lockPathOf(folder + "/sub/../quiz_lib.qzl"), expected);
    EXPECT_EQ(lockPathOf(folder + "/sub/link.qzl"), expected);
    EXPECT_EQ(lockPathOf(folder + "/./quiz_lib.qzl"), expected);
    // A library not made yet: its folder's canonical path and the name as given.
    EXPECT_EQ(lockPathOf(folder + "/sub/../new.qzl"),
              std::filesystem::canonical(folder).string() + "/new.qzl.lock");
    char small[8];
    EXPECT_FALSE(library::lockFilePath((folder + "/quiz_lib.qzl").c_str(), small, sizeof small));
}

TEST(LibraryLock, ANewLockFileTakesTheLibrarysPermissions) {
    const std::string folder = tests_support::makeFolder("lock-permissions");
    const std::string library = folder + "/quiz_lib.qzl";
    tests_support::writeFile(library, "");
    chmod(library.c_str(), 0660);
    library::LibraryLock lock;
    ASSERT_EQ(library::lockLibrary(library.c_str(), 0, &lock), library::LockResult::TAKEN);
    library::unlockLibrary(&lock);
    struct stat made;
    ASSERT_EQ(stat((library + ".lock").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0660u);
    EXPECT_TRUE(tests_support::fileExists(library + ".lock")) << "the lock file stays";
}

TEST(LibraryLock, AFolderWhereNoLockFileCanBeMadeIsSaid) {
    const std::string folder = tests_support::makeFolder("lock-no-folder");
    library::LibraryLock lock;
    EXPECT_EQ(library::lockLibrary((folder + "/gone/quiz_lib.qzl").c_str(), 1000, &lock),
              library::LockResult::NO_LOCK_FILE);
    EXPECT_EQ(lock.fd, -1);
}

}  // namespace
