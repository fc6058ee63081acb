// The append that the roster, the results file and unprinted.res share: the text goes
// in place of the end marker (or after a line end at the end), and whatever call fails,
// once, for good or half done, and wherever the process is killed, the file is the old
// one or the new one, whole, as the result says.
#include "runner/text_append.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/dos/files.h"
#include "tests/support/scenario.h"

namespace {

using runner::AppendResult;

const std::string TEXT = "   77.\tВолков\r\n\x1A";

struct AppendCase {
    const char* what;
    bool exists;
    std::string before;
    std::string after;
};

const AppendCase CASES[] = {
    {"in place of the end marker", true, "Список 9Б\r\n\x1A", "Список 9Б\r\n" + TEXT},
    {"over the end markers that pad the file", true, "A\r\n\x1A\x1A\x1A", "A\r\n" + TEXT},
    {"after a line end the last line lacked", true, "Список\r\n   1.\tИванов",
     "Список\r\n   1.\tИванов\r\n" + TEXT},
    {"after lines added behind the marker", true, "A\r\n\x1A   2.\tПетров\r\n",
     "A\r\n\x1A   2.\tПетров\r\n" + TEXT},
    {"into a new file", false, "", TEXT},
};

struct Fault {
    const char* name;
    void (*set)(uint32_t n);  // 0 turns it off
    uint32_t (*counter)();    // what n counts
    bool lasts;               // later calls fail too
};

const Fault FAULTS[] = {
    {"once", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::ONCE); },
     platform::dos::callCount, false},
    {"for good", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::FOR_GOOD); },
     platform::dos::callCount, true},
    {"half", [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::HALF); },
     platform::dos::callCount, false},
    {"disk full once", platform::dos::failOneWrite, platform::dos::writeCount, false},
    {"disk full for good", platform::dos::failWritesFrom, platform::dos::writeCount, false},
};

class TextAppend : public testing::Test {
   protected:
    void TearDown() override {
        for (const Fault& fault : FAULTS) fault.set(0);
        platform::dos::resetFiles();
    }
    void put(const AppendCase& c) {
        std::remove(path.c_str());
        if (c.exists) tests_support::writeFile(path, c.before);
    }
    std::string now() const {
        return tests_support::fileExists(path) ? tests_support::readFile(path) : "";
    }
    AppendResult append() const {
        return runner::appendToFile(path.c_str(), TEXT.data(), static_cast<uint32_t>(TEXT.size()));
    }
    // The calls (as counter counts them) of an append that nothing disturbs.
    uint32_t cleanCalls(const AppendCase& c, uint32_t (*counter)()) {
        put(c);
        const uint32_t start = counter();
        EXPECT_EQ(append(), AppendResult::APPENDED) << c.what;
        EXPECT_EQ(now(), c.after) << c.what;
        return counter() - start;
    }
    std::string path = tests_support::makeFolder("append") + "/list.nam";
};

TEST_F(TextAppend, EveryFailingCallLeavesTheOldFileOrTheNewOneAsTheResultSays) {
    for (const AppendCase& c : CASES) {
        const uint32_t writeCall = c.exists ? 1 : 2;  // a new file is created first
        for (const Fault& fault : FAULTS) {
            const uint32_t calls = cleanCalls(c, fault.counter);
            for (uint32_t n = 1; n <= calls; ++n) {
                put(c);
                fault.set(n);
                const AppendResult result = append();
                fault.set(0);
                const std::string where =
                    std::string(c.what) + ", call " + std::to_string(n) + " " + fault.name;
                ASSERT_NE(result, AppendResult::APPENDED) << where;
                if (result == AppendResult::NOT_OPENED) {
                    EXPECT_FALSE(tests_support::fileExists(path)) << where;
                    continue;
                }
                // A disk lost for good after the write cannot take the text out again.
                const bool lostAfterWrite = fault.lasts && n > writeCall;
                EXPECT_TRUE(now() == c.before || (lostAfterWrite && now() == c.after)) << where;
            }
        }
    }
}

TEST_F(TextAppend, AProcessKilledAtAnyCallLeavesTheOldFileOrTheNewOne) {
    for (const AppendCase& c : CASES) {
        const uint32_t calls = cleanCalls(c, platform::dos::callCount);
        for (uint32_t n = 1; n <= calls + 1; ++n) {
            put(c);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                platform::dos::killAtCall(n);
                append();
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const std::string where = std::string(c.what) + ", killed at call " + std::to_string(n);
            EXPECT_EQ(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, n <= calls) << where;
            EXPECT_TRUE(now() == c.before || now() == c.after) << where;
        }
    }
}

}  // namespace
