// A write that fails at any point of a Save or a Delete leaves the library byte for
// byte as it was and says so; when the disk stays full, the message never claims an
// unchanged library that is not.
#include <cstdio>

#include "library/library_file.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "tests/library/library_fixture.h"

namespace libtest {
namespace {

const char* LIB = "failing.qzl";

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
        before = fileBytes(LIB);
        shownMessages.clear();
    }

    // The writes an operation makes when nothing fails, the file put back after it.
    uint32_t writesOf(int (*operation)(const library::Task&)) {
        writeBytes(LIB, before);
        const uint32_t start = dos::writeCount();
        EXPECT_EQ(operation(task), 0);
        const uint32_t writes = dos::writeCount() - start;
        writeBytes(LIB, before);
        return writes;
    }

    // Leaves few paragraphs free, so removal moves the records through 512 bytes.
    uint16_t squeezeMemory() {
        uint16_t segment = 0;
        uint16_t largest = 0;
        dos::allocateMemory(0xFFFF, &segment, &largest);
        dos::allocateMemory(largest - 8, &segment, &largest);
        return segment;
    }

    Bytes before;
};

const std::string UNDONE = "Ошибка записи: библиотека\n  не изменена"_cp866;
const std::string DAMAGED = "Ошибка записи: библиотека\n  повреждена"_cp866;

int appendOne(const library::Task& t) {
    return library::appendTask(LIB, t);
}
int removeFirst(const library::Task&) {
    return library::removeTask(LIB, 0);
}
int removeSecond(const library::Task&) {
    return library::removeTask(LIB, 1);
}
int removeLast(const library::Task&) {
    return library::removeTask(LIB, 3);
}

struct Operation {
    const char* name;
    int (*run)(const library::Task&);
    bool shortMemory;
};

const Operation OPERATIONS[] = {
    {"append", appendOne, false},
    {"remove 0", removeFirst, false},
    {"remove 1 in 512-byte passes", removeSecond, true},
    {"remove last", removeLast, false},
};

TEST_F(WriteFailure, EachWriteFailingOnceLeavesTheFileByteIdentical) {
    for (const Operation& operation : OPERATIONS) {
        const uint16_t squeeze = operation.shortMemory ? squeezeMemory() : 0;
        const uint32_t writes = writesOf(operation.run);
        EXPECT_GE(writes, operation.shortMemory ? 8u : 3u) << operation.name;
        for (uint32_t n = 1; n <= writes; ++n) {
            shownMessages.clear();
            dos::failOneWrite(n);
            EXPECT_EQ(operation.run(task), -1) << operation.name << ", write " << n;
            dos::failOneWrite(0);
            ASSERT_EQ(fileBytes(LIB), before) << operation.name << ", write " << n;
            EXPECT_EQ(shownMessages, std::vector<std::string>{UNDONE}) << operation.name;
        }
        if (squeeze != 0) dos::freeMemory(squeeze);
    }
}

TEST_F(WriteFailure, ADiskThatStaysFullIsNeverReportedAsUnchanged) {
    for (const Operation& operation : OPERATIONS) {
        const uint32_t writes = writesOf(operation.run);
        int undone = 0;
        for (uint32_t n = 1; n <= writes; ++n) {
            writeBytes(LIB, before);
            shownMessages.clear();
            dos::failWritesFrom(n);
            EXPECT_EQ(operation.run(task), -1);
            dos::failWritesFrom(0);
            ASSERT_EQ(shownMessages.size(), 1u);
            if (shownMessages[0] == UNDONE) {
                ++undone;
                EXPECT_EQ(fileBytes(LIB), before) << operation.name << ", writes from " << n;
            } else {
                EXPECT_EQ(shownMessages[0], DAMAGED);
            }
        }
        EXPECT_GE(undone, 1) << operation.name << ": the first write failing changes nothing";
    }
}

TEST_F(WriteFailure, ANewLibraryThatCannotBeWrittenIsLeftEmptyAndTakesTheNextSave) {
    const uint32_t start = dos::writeCount();
    ASSERT_EQ(library::appendTask("new.qzl", task), 0);
    const uint32_t writes = dos::writeCount() - start;
    const Bytes expected = fileBytes("new.qzl");
    for (uint32_t n = 1; n <= writes; ++n) {
        std::remove("new.qzl");
        dos::failOneWrite(n);
        EXPECT_EQ(library::appendTask("new.qzl", task), -1);
        dos::failOneWrite(0);
        EXPECT_EQ(fileBytes("new.qzl"), "");
    }
    ASSERT_EQ(library::appendTask("new.qzl", task), 0);
    EXPECT_EQ(fileBytes("new.qzl"), expected);
}

}  // namespace
}  // namespace libtest
