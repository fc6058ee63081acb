// Every file call of a Save, a Delete and a Replace fails in turn (once, for good, cut
// off half-way, or as a full disk), and the process is killed just before each: the
// library is byte for byte the old one or the new one, the result says which, and so
// does the message.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "library/library_file.h"
#include "library/library_lock.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "tests/library/library_fixture.h"

namespace tests_library {
namespace {

const char* LIB = "failing.qzl";

struct Operation {
    const char* name;
    int (*run)(const library::Task&);
    bool shortMemory;  // next to no free memory: the records are copied without any
    bool fresh;        // the library does not exist before
};

const Operation OPERATIONS[] = {
    {"append", [](const library::Task& t) { return library::appendTask(LIB, t); }, false, false},
    {"append to a new library", [](const library::Task& t) { return library::appendTask(LIB, t); },
     false, true},
    {"remove 0", [](const library::Task&) { return library::removeTask(LIB, 0); }, false, false},
    {"remove 1 with memory short", [](const library::Task&) { return library::removeTask(LIB, 1); },
     true, false},
    {"remove last", [](const library::Task&) { return library::removeTask(LIB, 3); }, false, false},
    {"replace 1", [](const library::Task& t) { return library::replaceTask(LIB, 1, t); }, false,
     false},
    {"replace 0 with memory short",
     [](const library::Task& t) { return library::replaceTask(LIB, 0, t); }, true, false},
};

struct Fault {
    const char* name;
    void (*set)(uint32_t n);  // 0 turns it off
    uint32_t (*counter)();    // what n counts
};

const Fault FAULTS[] = {
    {"once", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::ONCE); },
     platform::dos::callCount},
    {"for good", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::FOR_GOOD); },
     platform::dos::callCount},
    {"half", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::HALF); },
     platform::dos::callCount},
    {"disk full once", platform::dos::failOneWrite, platform::dos::writeCount},
    {"disk full for good", platform::dos::failWritesFrom, platform::dos::writeCount},
};

const std::string UNCHANGED = "Ошибка записи: библиотека\n  не изменена"_cp866;
const std::string NO_COPY =
    "Рядом с библиотекой нельзя создать файл:\n  библиотека не изменена"_cp866;
const std::string CANNOT_CREATE = "Невозможно откpыть\n  указанный файл"_cp866;
const std::string UNCONFIRMED = "Диск не подтвердил запись:\n  библиотека изменена"_cp866;

class WriteFailure : public LibraryTest {
   protected:
    void SetUp() override {
        LibraryTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            freeTask(task);
            addPicture(40 + 8 * i, 40, 3, 4, uint8_t(i * 33));
            addFrame(10, 10, 1, 1);
            addLine(5, 6, 7, "Строка ─┼─"_cp866);
            ASSERT_EQ(library::appendTask(LIB, task), 0);
        }
        original = fileBytes(LIB);
        addPicture(200, 30, 0, 0, 0x77);  // the new task is longer than any old one
        shownMessages.clear();
    }

    // Puts the library as it was before the operation, and no copy beside it.
    void restore(const Operation& operation) {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() == ".TMP") std::filesystem::remove(entry.path());
        if (operation.fresh) {
            std::remove(LIB);
        } else {
            writeBytes(LIB, original);
        }
        shownMessages.clear();
    }

    // The library after the operation when nothing fails, and the calls it made.
    void runClean(const Operation& operation, uint32_t (*counter)(), uint32_t* calls) {
        restore(operation);
        const uint32_t start = counter();
        ASSERT_EQ(operation.run(task), library::LIBRARY_CHANGED) << operation.name;
        *calls = counter() - start;
        changed = fileBytes(LIB);
        ASSERT_NE(changed, before(operation));
        restore(operation);
    }

    Bytes before(const Operation& operation) const { return operation.fresh ? "" : original; }

    // The library is the old one or the new one, whole, as the result and message say.
    // Returns whether it is the new one.
    bool checkOutcome(const Operation& operation, int result, const std::string& where) {
        const bool exists = std::filesystem::exists(LIB);
        const Bytes now = fileBytes(LIB);
        if (result == library::LIBRARY_UNCHANGED) {
            EXPECT_EQ(exists, !operation.fresh) << where;
            EXPECT_EQ(now, before(operation)) << where;
            EXPECT_EQ(shownMessages.size(), 1u) << where;
            const std::string shown = shownMessages.empty() ? "" : shownMessages[0];
            EXPECT_TRUE(shown == UNCHANGED || shown == NO_COPY ||
                        (operation.fresh && shown == CANNOT_CREATE))
                << where;
            return false;
        }
        EXPECT_EQ(now, changed) << where;
        if (result == library::LIBRARY_CHANGED_UNCONFIRMED) {
            EXPECT_EQ(shownMessages, std::vector<std::string>{UNCONFIRMED}) << where;
        } else {
            EXPECT_EQ(result, library::LIBRARY_CHANGED) << where;
            EXPECT_TRUE(shownMessages.empty()) << where;
        }
        return true;
    }

    // Leaves few paragraphs free, so the records go through 512 bytes at a time.
    static uint16_t squeezeMemory() {
        uint16_t segment = 0;
        uint16_t largest = 0;
        platform::dos::allocateMemory(0xFFFF, &segment, &largest);
        platform::dos::allocateMemory(largest - 8, &segment, &largest);
        return segment;
    }

    Bytes original;  // the four-task library every operation starts from
    Bytes changed;   // what the operation makes of it
};

TEST_F(WriteFailure, EveryFailingCallLeavesTheOldOrTheNewLibraryAndSaysWhich) {
    for (const Operation& operation : OPERATIONS) {
        const uint16_t squeeze = operation.shortMemory ? squeezeMemory() : 0;
        for (const Fault& fault : FAULTS) {
            uint32_t calls = 0;
            runClean(operation, fault.counter, &calls);
            EXPECT_GE(calls, 3u) << operation.name;
            int unchanged = 0;
            for (uint32_t n = 1; n <= calls; ++n) {
                restore(operation);
                fault.set(n);
                const int result = operation.run(task);
                fault.set(0);
                const std::string where = std::string(operation.name) + ", " + fault.name +
                                          " at call " + std::to_string(n);
                if (!checkOutcome(operation, result, where)) ++unchanged;
            }
            // Before the rename every fault leaves the old library; after it, the new one.
            EXPECT_GE(unchanged, 1) << operation.name << ", " << fault.name;
        }
        if (squeeze != 0) platform::dos::freeMemory(squeeze);
    }
}

TEST_F(WriteFailure, AFailureBeforeTheRenameLeavesNoCopyBehind) {
    const Operation& operation = OPERATIONS[2];
    uint32_t calls = 0;
    runClean(operation, platform::dos::callCount, &calls);
    for (uint32_t n = 1; n <= calls; ++n) {
        restore(operation);
        platform::dos::failCall(n, platform::dos::FaultKind::ONCE);
        operation.run(task);
        platform::dos::failCall(0, platform::dos::FaultKind::ONCE);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            if (entry.path().filename() == std::string(LIB) + library::LOCK_FILE_SUFFIX)
                continue;  // the lock file stays
            EXPECT_EQ(entry.path().filename(), LIB) << "call " << n;
            ++files;
        }
        EXPECT_EQ(files, 1);
    }
}

TEST_F(WriteFailure, AProcessKilledAtAnyCallLeavesTheOldOrTheNewLibrary) {
    for (const Operation& operation : OPERATIONS) {
        uint32_t calls = 0;
        runClean(operation, platform::dos::callCount, &calls);
        int changedAfter = 0;
        for (uint32_t n = 1; n <= calls + 1; ++n) {
            restore(operation);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                platform::dos::killAtCall(n);
                operation.run(task);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const std::string where =
                std::string(operation.name) + ", killed at call " + std::to_string(n);
            if (n <= calls) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << where;
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << where;
            }
            const Bytes now = fileBytes(LIB);
            const bool isNew = now == changed;
            EXPECT_TRUE(isNew || (now == before(operation) &&
                                  std::filesystem::exists(LIB) != operation.fresh))
                << where;
            // Once the new library has been renamed in, no later kill brings the old back.
            EXPECT_TRUE(isNew || changedAfter == 0) << where;
            if (isNew && changedAfter == 0) changedAfter = static_cast<int>(n);
        }
        EXPECT_GT(changedAfter, 1) << operation.name << ": the rename comes after the writes";
    }
}

TEST_F(WriteFailure, AFileSizeLimitLeavesTheOldLibraryAndTheProgramRunning) {
    // A limit the copy's header reaches exactly makes the next write start at the limit,
    // where the host would end the program; one byte short of the new library cuts the
    // last write.
    for (const Operation& operation : OPERATIONS) {
        uint32_t calls = 0;
        runClean(operation, platform::dos::callCount, &calls);
        for (const rlim_t limit : {rlim_t{4}, rlim_t(changed.size() - 1)}) {
            restore(operation);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const rlimit fileSize{limit, limit};
                setrlimit(RLIMIT_FSIZE, &fileSize);
                _exit(operation.run(task) == library::LIBRARY_UNCHANGED ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << operation.name << ", limit " << limit << ", status " << status;
            EXPECT_EQ(fileBytes(LIB), before(operation)) << operation.name << ", limit " << limit;
        }
    }
}

}  // namespace
}  // namespace tests_library
