// Libraries are exchanged files: each broken one here is refused with the
// not-a-library message, by the directory check or by every record reader (the
// editor's, the runner's walk in memory and its check in the file), and nothing of it is
// trusted, kept or written.
#include <cstring>

#include "library/directory.h"
#include "library/file_skim.h"
#include "library/library_file.h"
#include "library/record_io.h"
#include "library/record_view.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"
#include "tests/library/library_fixture.h"
#include "tests/support/exact_bytes.h"

namespace tests_library {
namespace {

// Breaks sound libraries in one way at a time and checks that the readers refuse them, then checks
// that sound ones are still accepted. BrokenFiles supplies one valid base record; the tables hold
// functions that each damage a copy of it or of a whole file. A broken record is wrapped by
// libraryOf in a sound directory, so the directory check passes and the record readers have to
// find the damage themselves. The messages shown are counted, so each round clears shownMessages
// before it opens the file.
const char* LIB = "broken.qzl";
const std::string NOT_A_LIBRARY =
    "Чтение невозможно : библиотека зашифрована\nили указан файл, не являющийся библиотекой"_cp866;

// Record offsets of the base task: header 25, picture entry 8 + 22 (a 9 x 2 image),
// one frame, then L at 57 and two lines of 3 and 78 characters.
constexpr size_t PICTURE = 25;
// The picture entry has 8 bytes before its image, and its size word is at PICTURE + 6.
constexpr size_t IMAGE = PICTURE + 8;
// The word with the line count: 33 + 22 + 10 = 65, after the image and the frame. The 9 x 2 image
// takes 4 size bytes, 2 rows of 4 planes of 2 bytes, and 2 trailing bytes, 22 in all.
constexpr size_t LINES = IMAGE + 22 + 10;
// Skips the count word, the whole first line (6 header bytes, 3 characters and the terminator) and
// the second line's header, which gives 83.
constexpr size_t LAST_LINE = LINES + 2 + 10 + 6;  // the text of the second line

class BrokenFiles : public LibraryTest {
   protected:
    void SetUp() override {
        // The base fixture is set up first, before the task is filled.
        LibraryTest::SetUp();
        addPicture(9, 2, 1, 2, 0x3C);
        addFrame(20, 20, 30, 30);
        addLine(8, 9, 10, "Ёж╬"_cp866);
        // 78 characters is the longest line taken; one case adds a 79th.
        addLine(0, 300, 4, std::string(78, '\xB1').c_str());
        // Taken last, so that the bytes hold everything added above. A change to these parts moves
        // the offsets defined before the class.
        record = recordOf(task);
    }
    Bytes record;
};

// Overwrites two bytes in place, low byte first; both must already exist, as the string does not
// grow.
void setWord(Bytes& bytes, size_t at, uint16_t value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// The lambdas capture nothing, so they fit a plain function pointer, and each works only on the
// copy it is given.
struct RecordCase {
    const char* name;
    void (*breakIt)(Bytes& record);
};

// Counts are tried just past their limits, and 0xFFFF is -1 as a signed word. The image width is
// stored less one: 9 + 8 = 17 means 18 pixels, 3 bytes a strip and 4 + 24 + 2 = 30 bytes, more
// than the 22 its size word gives.
const RecordCase RECORD_CASES[] = {
    {"17 frames", [](Bytes& r) { setWord(r, 0, 17); }},
    {"negative frame count", [](Bytes& r) { setWord(r, 0, 0xFFFF); }},
    {"display mode 3", [](Bytes& r) { setWord(r, 4, 3); }},
    {"17 pictures", [](Bytes& r) { setWord(r, 23, 17); }},
    {"33 lines", [](Bytes& r) { setWord(r, LINES, 33); }},
    {"image wider than its size", [](Bytes& r) { setWord(r, IMAGE, 9 + 8); }},
    {"image size below its header", [](Bytes& r) { setWord(r, PICTURE + 6, 3); }},
    {"image size past the record", [](Bytes& r) { setWord(r, PICTURE + 6, 60000); }},
    {"image size 65535", [](Bytes& r) { setWord(r, PICTURE + 6, 65535); }},
    {"79 characters in a line",
     [](Bytes& r) {
         // The terminator becomes a character and a new one follows, so the record is well formed
         // except for its line of 79.
         r[r.size() - 1] = 'x';
         r += '\0';
     }},
    {"terminator missing at the end", [](Bytes& r) { r.pop_back(); }},
    {"line past a 2-line count", [](Bytes& r) { setWord(r, LINES, 3); }},
    {"a byte left over", [](Bytes& r) { r += '\0'; }},
    {"cut inside the header", [](Bytes& r) { r.resize(20); }},
    {"cut inside the image", [](Bytes& r) { r.resize(IMAGE + 10); }},
    {"cut before the line count", [](Bytes& r) { r.resize(LINES + 1); }},
    {"line header cut", [](Bytes& r) { r.resize(LAST_LINE - 2); }},
};

TEST_F(BrokenFiles, BrokenRecordsAreRefusedByBothReaders) {
    // Guards the offsets: if the record's layout shifts, the cases would damage other bytes than
    // they name.
    ASSERT_EQ(record.substr(LAST_LINE, 3), Bytes("\xB1\xB1\xB1"));
    platform::memory::probeFreeMemory();
    // The baseline for finding blocks that a refused read did not give back.
    const uint16_t freeBefore = platform::memory::freeParagraphs();
    for (const RecordCase& c : RECORD_CASES) {
        Bytes broken = record;
        c.breakIt(broken);
        writeBytes(LIB, libraryOf({broken}));
        shownMessages.clear();
        const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
        library::TaskDirectory directory;
        library::TaskLocation location;
        // The directory is sound, so these two steps must succeed; otherwise the record readers
        // would not be tested at all.
        ASSERT_EQ(library::checkLibrary(handle, &directory), 0) << c.name;
        ASSERT_EQ(library::locateTask(handle, directory, 0, &location), 0) << c.name;
        library::RecordOutline outline;
        EXPECT_EQ(library::skimRecord(handle, location, &outline), -1) << c.name;
        // skimRecord has moved the file position, and readRecord reads from where the file stands.
        platform::dos::seek(handle, int32_t(location.offset), platform::dos::SEEK_FROM_START);
        EXPECT_EQ(readRecord(handle, readBack, location.size), library::READ_BROKEN) << c.name;
        platform::dos::close(handle);
        // Exactly one message for the whole sequence, although two readers refuse the record.
        EXPECT_EQ(shownMessages, std::vector<std::string>{NOT_A_LIBRARY}) << c.name;
        EXPECT_EQ(readBack.pictureCount + readBack.textCount + readBack.frameCount, 0) << c.name;
        EXPECT_EQ(platform::memory::freeParagraphs(), freeBefore) << c.name << ": blocks kept";
        // The runner reads the record into a block of exactly its size.
        std::vector<uint8_t> block(broken.begin(), broken.end());
        library::RecordView view;
        EXPECT_EQ(library::viewRecord(block.data(), uint32_t(block.size()), &view), -1) << c.name;
    }
}

// The same idea as RecordCase, applied to the bytes of a whole library.
struct FileCase {
    const char* name;
    void (*breakIt)(Bytes& file);
};

// Two tasks give three entries of four bytes at the end: entry 0 at size - 12, entry 1 at size - 8
// and D, the directory's own offset, at size - 4. Entry 0 has to be 4, so setting entry 1 to 3
// makes the entries fall and setting it to 4 makes them equal.
const FileCase FILE_CASES[] = {
    {"format word 0x0100", [](Bytes& f) { f[1] = 1; }},
    {"format word 0x0001", [](Bytes& f) { f[0] = 1; }},
    {"seven bytes", [](Bytes& f) { f = Bytes("\0\0\0\0\4\0\0", 7); }},
    {"a byte cut from the end", [](Bytes& f) { f.pop_back(); }},
    {"a byte added at the end", [](Bytes& f) { f += '\4'; }},
    {"count -1", [](Bytes& f) { setWord(f, 2, 0xFFFF); }},
    {"count 8192", [](Bytes& f) { setWord(f, 2, 8192); }},
    {"count 3 for 2 tasks", [](Bytes& f) { setWord(f, 2, 3); }},
    {"D past the end", [](Bytes& f) { f[f.size() - 1] = '\x7F'; }},
    {"D below 4", [](Bytes& f) { f = Bytes("\0\0\0\0\2\0\0\0", 8); }},
    {"entry 0 not 4", [](Bytes& f) { setWord(f, f.size() - 12, 5); }},
    {"entries falling", [](Bytes& f) { setWord(f, f.size() - 8, 3); }},
    {"entries equal", [](Bytes& f) { setWord(f, f.size() - 8, 4); }},
};

TEST_F(BrokenFiles, BrokenDirectoriesAreRefusedAndNeverWritten) {
    const Bytes good = libraryOf({record, record});
    for (const FileCase& c : FILE_CASES) {
        Bytes broken = good;
        c.breakIt(broken);
        writeBytes(LIB, broken);
        shownMessages.clear();
        const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
        library::TaskDirectory directory;
        EXPECT_EQ(library::checkLibrary(handle, &directory), -1) << c.name;
        // The check of a library held in memory says what the file check says.
        const int fileCheck = library::readDirectory(handle, &directory);
        library::TaskDirectory inMemory;
        const tests_support::ExactBytes bytes = tests_support::exactCopy(broken);
        // Compared with the file check and not with -1, because readDirectory takes a file whose
        // format word is wrong only in its high byte, as the first case makes it.
        EXPECT_EQ(library::viewDirectory(bytes.data(), bytes.size, &inMemory), fileCheck) << c.name;
        platform::dos::close(handle);
        EXPECT_EQ(library::appendTask(LIB, task), -1) << c.name;
        EXPECT_EQ(library::removeTask(LIB, 0), -1) << c.name;
        // One message each from checkLibrary, appendTask and removeTask; readDirectory and
        // viewDirectory refuse without a word.
        EXPECT_EQ(shownMessages, std::vector<std::string>(3, NOT_A_LIBRARY)) << c.name;
        // A refused append or removal must leave the file byte for byte as it was.
        EXPECT_EQ(fileBytes(LIB), broken) << c.name;
    }
}

// The check in the file takes what the walk in memory takes, and learns the same header
// and frames: records of no, one and several pictures and lines, the longest line last.
TEST_F(BrokenFiles, SoundRecordsAreTakenByTheCheckInTheFileAsInMemory) {
    // Copied before the task grows. The additions below go on top of the base task, so the larger
    // record has two pictures, two frames and three lines, the last of them empty.
    const Bytes base = record;
    addPicture(640, 3, 0, 100, 0x5A);
    addFrame(1, 2, 3, 4, 7);
    addLine(1, 2, 3, "");
    const Bytes larger = recordOf(task);
    // Empties the task, so that the next record holds nothing but the frame added after it.
    freeTask(task);
    addFrame(5, 5, 5, 5);
    const Bytes bare = recordOf(task);  // one frame alone
    const std::vector<Bytes> records = {base, larger, bare};
    writeBytes(LIB, libraryOf(records));
    const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    ASSERT_EQ(library::readDirectory(handle, &directory), 0);
    library::TaskLocation locations[3];
    ASSERT_EQ(library::locateTasks(handle, directory, 0, 3, locations), 0);
    for (int k = 0; k < 3; ++k) {
        std::vector<uint8_t> block(records[k].begin(), records[k].end());
        library::RecordView view;
        ASSERT_EQ(library::viewRecord(block.data(), uint32_t(block.size()), &view), 0) << k;
        library::RecordOutline outline;
        ASSERT_EQ(library::skimRecord(handle, locations[k], &outline), 0) << k;
        // Moving by 0 from the current position only reports where the file stands, which must be
        // the record's end.
        EXPECT_EQ(platform::dos::seek(handle, 0, platform::dos::SEEK_FROM_CURRENT),
                  int32_t(locations[k].offset + locations[k].size))
            << k << ": the next record is read on from here";
        EXPECT_EQ(outline.mode, view.mode) << k;
        EXPECT_EQ(outline.correctFrame, view.correctFrame) << k;
        EXPECT_EQ(outline.pictureCount, view.pictureCount) << k;
        // An ASSERT, because the loop below indexes both frame arrays by this count.
        ASSERT_EQ(outline.frameCount, view.frameCount) << k;
        EXPECT_EQ(std::memcmp(&outline.palette, &view.palette, sizeof view.palette), 0) << k;
        for (int f = 0; f < view.frameCount; ++f) {
            EXPECT_EQ(outline.frames[f].x, view.frames[f].x) << k;
            EXPECT_EQ(outline.frames[f].y, view.frames[f].y) << k;
            EXPECT_EQ(outline.frames[f].width, view.frames[f].width) << k;
            EXPECT_EQ(outline.frames[f].height, view.frames[f].height) << k;
        }
    }
    platform::dos::close(handle);
}

TEST_F(BrokenFiles, TheRunnersDirectoryCheckLeavesTheFormatWordToIt) {
    Bytes file = libraryOf({record});
    file[1] = 1;  // the runner tests only the byte at offset 0
    writeBytes(LIB, file);
    const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    library::TaskLocation location;
    ASSERT_EQ(library::readDirectory(handle, &directory), 0);
    EXPECT_EQ(directory.taskCount, 1);
    // With one task, index 0 is the only valid one; both neighbours are refused.
    EXPECT_EQ(library::locateTask(handle, directory, 1, &location), -1);
    EXPECT_EQ(library::locateTask(handle, directory, -1, &location), -1);
    ASSERT_EQ(library::locateTask(handle, directory, 0, &location), 0);
    EXPECT_EQ(location.size, record.size());
    library::TaskLocation chunk[2];
    // A range that runs past the last task is refused as a whole.
    EXPECT_EQ(library::locateTasks(handle, directory, 0, 2, chunk), -1) << "one task only";
    ASSERT_EQ(library::locateTasks(handle, directory, 0, 1, chunk), 0);
    EXPECT_EQ(chunk[0].offset, location.offset);
    EXPECT_EQ(chunk[0].size, location.size);
    platform::dos::close(handle);
    const tests_support::ExactBytes bytes = tests_support::exactCopy(file);
    library::TaskDirectory inMemory;
    library::TaskLocation found;
    ASSERT_EQ(library::viewDirectory(bytes.data(), bytes.size, &inMemory), 0);
    // The directory in memory must lead to the same offsets and sizes as the one read through the
    // handle.
    EXPECT_EQ(inMemory.directoryOffset, directory.directoryOffset);
    EXPECT_EQ(library::locateTaskIn(bytes.data(), inMemory, 1, &found), -1);
    ASSERT_EQ(library::locateTaskIn(bytes.data(), inMemory, 0, &found), 0);
    EXPECT_EQ(found.offset, location.offset);
    EXPECT_EQ(found.size, location.size);
    // Refusing an index or a range shows no message; that is left to the caller.
    EXPECT_TRUE(shownMessages.empty());
}

}  // namespace
}  // namespace tests_library
