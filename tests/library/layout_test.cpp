// The file layout byte for byte: a new library, an empty one, appending into it,
// removing the first and the last task, replacing a task by a longer or a shorter one,
// and the entries whose sizes vary.
#include <sys/stat.h>
#include <unistd.h>

#include "library/library_file.h"
#include "platform/charset/cp866_literal.h"
#include "tests/library/library_fixture.h"

namespace tests_library {
namespace {

using LayoutTest = LibraryTest;

// A relative name, so it lands in the folder that SetUp makes current for each test.
const char* LIB = "quiz_lib.qzl";

TEST_F(LayoutTest, NewLibraryWithOneEmptyTaskIsThirtyNineBytes) {
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    const Bytes bytes = fileBytes(LIB);
    // 4 bytes of file header, a 27-byte record and two 4-byte entries.
    ASSERT_EQ(bytes.size(), 39u);
    // The length is passed because the bytes contain zeros, at which a plain string constructor
    // would stop. The three pieces are 10, 17 and 12 bytes long.
    Bytes expected(
        "\0\0\1\0"       // format word 0, N 1
        "\0\0\0\0\1\0",  // F 0, C 0, M 1
        10);
    const library::Palette palette = library::EGA_DEFAULT_PALETTE;
    expected.append(reinterpret_cast<const char*>(&palette), 17);
    expected.append(
        "\0\0\0\0"             // P 0, L 0
        "\4\0\0\0\x1F\0\0\0",  // entries 4 and 31
        12);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(palette.size, 16);
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(LayoutTest, RemovingTheOnlyTaskLeavesEightBytesAndSavingIntoThemStartsAtFour) {
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    ASSERT_EQ(library::removeTask(LIB, 0), 0);
    // An empty library still has its closing entry: count 0, and a directory that starts at 4,
    // right after the header.
    EXPECT_EQ(fileBytes(LIB), Bytes("\0\0\0\0\4\0\0\0", 8));
    addFrame(30, 20, 5, 6, 0x1234);
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    // The new record must overwrite the old entry at offset 4. It fills 4 to 40, and the directory
    // follows with entries 4 and 41.
    EXPECT_EQ(fileBytes(LIB), libraryOf({recordOf(task)}));
    EXPECT_EQ(recordOf(task).size(), 37u);
}

TEST_F(LayoutTest, EntriesOfEveryKindAreStoredInRecordOrder) {
    addPicture(9, 3, -4, 7, 0x35);  // two bytes per plane row, the second with one pixel
    addFrame(100, 50, 10, 20, 7);
    addFrame(1, 1, 639, 349);
    task.correctFrame = 1;
    addLine(40 | 0x1000, 300, 14, "Ответ: ╔═╗ №"_cp866);
    addLine(0, 0, 15, "");
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    const Bytes record = recordOf(task);
    // 27 + 38 + 20 + 19 + 7 = 111. Each line costs 7 bytes beyond its characters, 6 for its three
    // words and one for the terminator.
    EXPECT_EQ(record.size(), 27 + (8 + 6 + 4 * 2 * 3) + 10 * 2 + (7 + 12) + 7);
    // An empty text still stores its terminator, so the last line is three words and a zero byte.
    EXPECT_EQ(record.substr(record.size() - 7), Bytes("\0\0\0\0\x0F\0\0", 7));
    EXPECT_EQ(fileBytes(LIB), libraryOf({record}));
}

TEST_F(LayoutTest, RemovingTheFirstOrTheLastTaskClosesUpRecordsAndDirectory) {
    std::vector<Bytes> records;
    for (int i = 0; i < 3; ++i) {
        freeTask(task);
        addLine(8 * i, 10, 2, "Задача ▒"_cp866);
        // Each task has one picture more than the one before, which gives records of 64, 86 and
        // 108 bytes; a wrong move of records or entries can't go unnoticed through equal sizes.
        for (int p = 0; p <= i; ++p) addPicture(5 + p, 2, 0, 0, uint8_t(i * 16 + p));
        ASSERT_EQ(library::appendTask(LIB, task), 0);
        records.push_back(recordOf(task));
    }
    ASSERT_EQ(fileBytes(LIB), libraryOf(records));
    // Removing the last task moves no record; the directory drops to where that record began, at
    // 154.
    ASSERT_EQ(library::removeTask(LIB, 2), 0);
    EXPECT_EQ(fileBytes(LIB), libraryOf({records[0], records[1]}));
    // Removing the first moves the second record down from 68 to 4, and its entries become 4 and
    // 90.
    ASSERT_EQ(library::removeTask(LIB, 0), 0);
    EXPECT_EQ(fileBytes(LIB), libraryOf({records[1]}));
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(LayoutTest, RemovingATaskTheLibraryNoLongerHasIsRefused) {
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    const Bytes before = fileBytes(LIB);
    // One past the end, below zero and far past the end, for a library of one task.
    for (int k : {1, -1, 5}) {
        shownMessages.clear();
        EXPECT_EQ(library::removeTask(LIB, k), -1) << k;
        EXPECT_EQ(shownMessages, std::vector<std::string>{"В библиотеке нет этой задачи."_cp866});
    }
    EXPECT_EQ(fileBytes(LIB), before);
    EXPECT_EQ(library::replaceTask(LIB, 1, task), library::LIBRARY_UNCHANGED);
    EXPECT_EQ(fileBytes(LIB), before);
    // The message list is emptied so that the final check covers just the calls on files that
    // can't be opened.
    shownMessages.clear();
    EXPECT_EQ(library::removeTask("missing.qzl", 0), library::LIBRARY_NOT_OPENED);
    EXPECT_EQ(library::replaceTask("missing.qzl", 0, task), library::LIBRARY_NOT_OPENED);
    ASSERT_EQ(chmod(LIB, 0444), 0);
    if (geteuid() != 0) {  // root may write any file
        EXPECT_EQ(library::removeTask(LIB, 0), library::LIBRARY_NOT_OPENED);
        EXPECT_EQ(library::replaceTask(LIB, 0, task), library::LIBRARY_NOT_OPENED);
    }
    EXPECT_TRUE(shownMessages.empty());  // cannot be opened for writing: no message
    EXPECT_EQ(fileBytes(LIB), before);
}

TEST_F(LayoutTest, ReplacingATaskKeepsTheOthersAndTheirNumbers) {
    std::vector<Bytes> records;
    for (int i = 0; i < 3; ++i) {
        freeTask(task);
        addLine(8 * i, 10, 2, "Задача ▓"_cp866);
        addPicture(6 + 9 * i, 3, 0, 0, uint8_t(i * 40));
        ASSERT_EQ(library::appendTask(LIB, task), 0);
        records.push_back(recordOf(task));
    }
    struct Case {
        int k;
        int pictureWidth;  // 0: no picture, a record shorter than every one before
    };
    // The order makes records grow and shrink in the middle, at the start and at the end. Task 1
    // goes from 80 to 310 bytes, which moves task 2 from 152 to 382; task 0 then shrinks from 68
    // to 56 and pulls both others down by 12. The last case shrinks task 1 from 310 to 56.
    for (const Case c : {Case{1, 90}, Case{0, 0}, Case{2, 33}, Case{1, 0}}) {
        freeTask(task);
        addFrame(20, 10, 3, 4);
        addLine(1, 2, 3, "Исправлено ░"_cp866);
        if (c.pictureWidth > 0) addPicture(c.pictureWidth, 5, 1, 1, 0x5A);
        ASSERT_EQ(library::replaceTask(LIB, c.k, task), library::LIBRARY_CHANGED) << c.k;
        records[c.k] = recordOf(task);
        // The whole file is compared, so old bytes left behind after a shorter record would fail
        // as well.
        EXPECT_EQ(fileBytes(LIB), libraryOf(records)) << "task " << c.k;
    }
    EXPECT_TRUE(shownMessages.empty());
}

// Every kind of change goes through the link. Saving to a new file and renaming it over the given
// name would turn the link into a plain file and could lose the 0640 mode.
TEST_F(LayoutTest, AChangedLibraryKeepsItsPermissionsAndItsLink) {
    ASSERT_EQ(library::appendTask("real.qzl", task), 0);
    ASSERT_EQ(chmod("real.qzl", 0640), 0);
    ASSERT_EQ(symlink("real.qzl", LIB), 0);
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    ASSERT_EQ(library::replaceTask(LIB, 0, task), 0);
    ASSERT_EQ(library::removeTask(LIB, 1), 0);
    struct stat link;
    struct stat real;
    // lstat looks at the link itself, while stat below follows a name to its file.
    ASSERT_EQ(lstat(LIB, &link), 0);
    ASSERT_EQ(stat("real.qzl", &real), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(real.st_mode & 07777, 0640u);
    EXPECT_EQ(fileBytes("real.qzl"), libraryOf({recordOf(task)}));
}

TEST_F(LayoutTest, AFullLibraryTakesNoMoreTasks) {
    // The file is built by hand, since 8191 saves would be slow. The count 0x1FFF is the highest
    // accepted; 8192 is refused as a broken directory.
    Bytes full("\0\0\xFF\x1F", 4);  // N = 8191, each record the 27 bytes of an empty task
    const Bytes record = recordOf(task);
    for (int i = 0; i < 8191; ++i) full += record;
    // One entry more than there are records: the last is 4 + 27 * 8191 = 221161, the start of the
    // directory.
    for (uint32_t i = 0; i <= 8191; ++i) putLong(full, 4 + 27 * i);
    writeBytes(LIB, full);
    EXPECT_EQ(library::appendTask(LIB, task), -1);
    EXPECT_EQ(shownMessages, std::vector<std::string>{
                                 "В библиотеке 8191 задача:\n  больше добавить нельзя"_cp866});
    EXPECT_EQ(fileBytes(LIB), full);
}

// A file of no bytes counts as a new library, whereas one of seven bytes is refused as broken.
TEST_F(LayoutTest, AnEmptyFileIsSavedIntoAsANewLibrary) {
    writeBytes(LIB, "");
    ASSERT_EQ(library::appendTask(LIB, task), 0);
    EXPECT_EQ(fileBytes(LIB), libraryOf({recordOf(task)}));
}

}  // namespace
}  // namespace tests_library
