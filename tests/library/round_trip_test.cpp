// A task with pictures, frames and lines comes back from a library as it went in,
// through the editor's reader and through the runner's walk of the record in memory.
#include <cstring>
#include <string_view>

#include "library/directory.h"
#include "library/library_file.h"
#include "library/messages.h"
#include "library/record_io.h"
#include "library/record_view.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "tests/library/library_fixture.h"
#include "tests/support/exact_bytes.h"

namespace tests_library {
namespace {

using RoundTrip = LibraryTest;

// Saves one task built from edge values to a library file, then reads it back by two routes and
// compares. The fixture's SetUp writes the file before each of its tests, which differ in how they
// read: through a file handle in two stages, through pointers into a copy of the record, or with
// memory nearly used up. The last test needs no library and checks how the memory message is laid
// out.
const char* LIB = "round.qzl";
// CP866 takes one byte a character, so this is 78 bytes, 79 with the closing zero. The Cyrillic
// letters, the box drawing and № lie above 0x7F, where a signed char is negative.
const char* LONGEST_LINE =
    "ЖжЯя╬═║№ёЁ0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZабвгде"_cp866;

class RoundTripFull : public RoundTrip {
   protected:
    void SetUp() override {
        RoundTrip::SetUp();
        task.mode = 2;
        for (int i = 0; i < 16; ++i) task.palette.colors[i] = static_cast<int8_t>(63 - i * 3);
        addPicture(600, 110, 12, 34, 0x5A);  // a block of 33006 bytes
        addPicture(1, 1, 639, 479, 0x0F);
        task.pictures[0].reserved = 0xBEEF;
        addFrame(100, 40, 20, 30, 0x55AA);
        addFrame(8, 8, 600, 400);
        task.correctFrame = 1;
        // The high bit set beside 17 has to survive: x comes back as 0x1011, not as 17.
        addLine(0x1000 | 17, 200, 12, LONGEST_LINE);
        addLine(3, -2, 1, ""_cp866);
        addLine(630, 470, 15, "╚╝ конец"_cp866);
        ASSERT_EQ(std::strlen(LONGEST_LINE), 78u);
        ASSERT_EQ(library::appendTask(LIB, task), 0);
    }
};

// Compares what two tasks hold, not where: images and texts are followed to their blocks, whose
// addresses may differ. The counts are asserted first because the loops index both tasks by those
// of in. A failed ASSERT leaves just this function; the calling test goes on.
void expectSameItems(const library::Task& in, const library::Task& out) {
    ASSERT_EQ(out.frameCount, in.frameCount);
    ASSERT_EQ(out.pictureCount, in.pictureCount);
    ASSERT_EQ(out.textCount, in.textCount);
    EXPECT_EQ(out.correctFrame, in.correctFrame);
    for (int i = 0; i < in.frameCount; ++i)
        EXPECT_EQ(std::memcmp(&out.frames[i], &in.frames[i], sizeof in.frames[i]), 0) << i;
    for (int i = 0; i < in.pictureCount; ++i) {
        const library::Picture& a = in.pictures[i];
        const library::Picture& b = out.pictures[i];
        EXPECT_EQ(std::tie(b.width, b.height, b.x, b.y, b.reserved, b.hidden),
                  std::tie(a.width, a.height, a.x, a.y, a.reserved, a.hidden));
        // Width and height are one below the pixel counts. With 599 and 109 in the fields, the
        // division gives 75 bytes and the block is 6 + 4 * 75 * 110 = 33006 bytes.
        const uint32_t size = 6 + 4 * ((a.width + 8) / 8) * (a.height + 1);
        EXPECT_EQ(std::memcmp(platform::memory::blockAddress(a.image),
                              platform::memory::blockAddress(b.image), size),
                  0);
    }
    for (int i = 0; i < in.textCount; ++i) {
        const library::TextLine& a = in.lines[i];
        const library::TextLine& b = out.lines[i];
        EXPECT_EQ(std::tie(b.x, b.y, b.colour), std::tie(a.x, a.y, a.colour));
        EXPECT_STREQ(reinterpret_cast<const char*>(platform::memory::blockAddress(b.text)),
                     reinterpret_cast<const char*>(platform::memory::blockAddress(a.text)));
        // The block has one size whatever the text: 80 bytes for the empty line as for the longest
        // with its zero.
        EXPECT_EQ(platform::memory::blockBytes(b.text), 80u);
    }
}

TEST_F(RoundTripFull, TheEditorReaderBringsBackModeAndPaletteFirstThenTheItems) {
    const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    library::TaskLocation location;
    ASSERT_EQ(library::checkLibrary(handle, &directory), 0);
    ASSERT_EQ(library::locateTask(handle, directory, 0, &location), 0);
    EXPECT_EQ(location.offset, 4u);
    ASSERT_TRUE(platform::dos::seek(handle, 4, platform::dos::SEEK_FROM_START) == 4);
    library::RecordReading reading;
    ASSERT_EQ(library::readTaskHeader(handle, location.size, readBack, &reading), 0);
    EXPECT_EQ(readBack.mode, 2);
    EXPECT_EQ(readBack.palette.size, 16);
    EXPECT_EQ(readBack.palette.colors[15], 63 - 45);
    EXPECT_EQ(readBack.correctFrame, 1);
    // The header stage leaves the item counts at zero, although correctFrame is known by now;
    // reading carries what readTaskItems needs to go on.
    EXPECT_EQ(readBack.pictureCount + readBack.frameCount + readBack.textCount, 0);
    ASSERT_EQ(library::readTaskItems(reading, readBack), 0);
    // The position ends right behind the record, so none of it was left unread and nothing after
    // it was taken.
    EXPECT_EQ(platform::dos::seek(handle, 0, platform::dos::SEEK_FROM_CURRENT),
              int32_t(4 + location.size));
    platform::dos::close(handle);
    expectSameItems(task, readBack);
    EXPECT_EQ(std::memcmp(&readBack.palette, &task.palette, sizeof task.palette), 0);
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(RoundTripFull, TheRunnersWalkFindsEveryEntryInsideTheRecord) {
    const Bytes file = fileBytes(LIB);
    // Drops the 4 bytes before the record and the 8 behind it, so the walk is given the record
    // alone. The texts in view point into these bytes, so record has to outlive it.
    const tests_support::ExactBytes record =
        tests_support::exactCopy(std::string_view(file).substr(4, file.size() - 4 - 8));
    library::RecordView view;
    ASSERT_EQ(library::viewRecord(record.data(), record.size, &view), 0);
    EXPECT_EQ(view.mode, 2);
    EXPECT_EQ(view.palette.colors[1], 60);
    ASSERT_EQ(view.pictureCount, 2);
    EXPECT_EQ(view.pictures[0].imageSize, 33006);
    EXPECT_EQ(view.pictures[0].reserved, 0xBEEF);
    EXPECT_EQ(std::memcmp(view.pictures[0].image,
                          platform::memory::blockAddress(task.pictures[0].image), 33006),
              0);
    EXPECT_EQ(view.pictures[1].x, 639);
    ASSERT_EQ(view.frameCount, 2);
    EXPECT_EQ(view.frames[0].reserved, 0x55AA);
    EXPECT_EQ(view.correctFrame, 1);
    ASSERT_EQ(view.lineCount, 3);
    EXPECT_EQ(view.lines[0].x, 0x1000 | 17);
    EXPECT_STREQ(view.lines[0].text, LONGEST_LINE);
    EXPECT_STREQ(view.lines[1].text, "");
    // The last text ends with the record: its 8 characters and their zero are the final 9 bytes.
    EXPECT_EQ(view.lines[2].text + std::strlen(view.lines[2].text) + 1,
              reinterpret_cast<const char*>(record.data()) + record.size);
}

TEST_F(RoundTripFull, ShortMemoryEmptiesTheTaskAndNamesTheTotalReached) {
    const int handle = platform::dos::open(LIB, platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    library::TaskLocation location;
    ASSERT_EQ(library::checkLibrary(handle, &directory), 0);
    ASSERT_EQ(library::locateTask(handle, directory, 0, &location), 0);
    uint16_t segment = 0;
    uint16_t largest = 0;
    // This request is too large to be met; it is made for largest, which the refusal fills in.
    platform::dos::allocateMemory(0xFFFF, &segment, &largest);
    ASSERT_TRUE(
        platform::dos::allocateMemory(largest - 40, &segment, &largest));  // 40 paragraphs left
    platform::memory::probeFreeMemory();
    const uint16_t before = platform::memory::freeParagraphs();
    platform::dos::seek(handle, 4, platform::dos::SEEK_FROM_START);
    // The first picture alone needs 33006 bytes, or 2063 paragraphs of 16, against the 40 left,
    // and that is the total the message names.
    EXPECT_EQ(readRecord(handle, readBack, location.size), library::READ_NO_MEMORY);
    platform::dos::close(handle);
    EXPECT_EQ(std::tie(readBack.frameCount, readBack.pictureCount, readBack.textCount),
              std::make_tuple(int16_t{0}, int16_t{0}, int16_t{0}));
    EXPECT_EQ(platform::memory::freeParagraphs(), before);  // the blocks taken were given back
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0],
              " Размер задачи -33006 K        \nпревышает объем свободной памяти\n"
              "         Нажмите  <ESC>"_cp866);
    platform::dos::freeMemory(segment);
}

// One buffer serves all three calls, so the shorter number has to cover the digits of the longer
// one before it: 16 characters up to the minus, 4 digits, " K" and 9 blanks make 31. The last
// value is the largest of 32 bits and must print unsigned.
TEST(MemoryMessage, EachTotalIsComposedAfreshToThirtyOneCharacters) {
    char line[library::MEMORY_LINE_BYTES];
    library::composeMemoryLine(123456, line);
    EXPECT_STREQ(line, " Размер задачи -123456 K       "_cp866);
    library::composeMemoryLine(4321, line);
    EXPECT_STREQ(line, " Размер задачи -4321 K         "_cp866);
    library::composeMemoryLine(4294967295u, line);
    EXPECT_STREQ(line, " Размер задачи -4294967295 K   "_cp866);
}

}  // namespace
}  // namespace tests_library
