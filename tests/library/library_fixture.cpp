/*
 * Tests fill `task` through the add methods, which put images and texts into DOS memory blocks,
 * and then pass it to the library. recordOf and libraryOf encode the same task with putWord and
 * putLong, without calling the library's own writer, so a mistake there can't hide in the expected
 * bytes. readRecord goes the other way and chains the library's two reading steps. SetUp sends the
 * library's messages into a list shared by the whole program, so a test that counts messages per
 * case has to clear it between cases.
 */
#include "tests/library/library_fixture.h"

#include <unistd.h>

#include <cstring>

#include "library/messages.h"
#include "library/record_io.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/memory/blocks.h"
#include "tests/support/scenario.h"

namespace tests_library {

std::vector<std::string> shownMessages;

namespace {

// The lines are joined with a break between them and none at the end, so one call gives one entry
// whatever its line count.
void recordMessage(void*, const char* const* lines, int count) {
    std::string joined;
    for (int i = 0; i < count; ++i) joined += (i > 0 ? "\n" : "") + std::string(lines[i]);
    shownMessages.push_back(joined);
}

}  // namespace

// Low byte first, whatever the host's byte order: 0x1234 gives 34 12. Negative values arrive
// converted to unsigned, so -4 gives FC FF.
void putWord(Bytes& bytes, uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

void putLong(Bytes& bytes, uint32_t value) {
    putWord(bytes, static_cast<uint16_t>(value));
    putWord(bytes, static_cast<uint16_t>(value >> 16));
}

int readRecord(int handle, library::Task& t, uint32_t recordSize) {
    library::RecordReading reading;
    const int result = library::readTaskHeader(handle, recordSize, t, &reading);
    // The items are read only after a sound header, because `reading` carries the state from the
    // first step to the second.
    return result != 0 ? result : library::readTaskItems(reading, t);
}

void LibraryTest::SetUp() {
    const std::string folder =
        tests_support::makeFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Makes the relative file names of the tests resolve inside the new folder.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    platform::dos::resetFiles();
    // 0xFFFF paragraphs of 16 bytes. This has to come before a test allocates its first block.
    platform::dos::resetMemory(0xFFFF * 16);
    // The write-failure settings belong to the whole program, so they are put back to 0 here and
    // again in TearDown.
    platform::dos::failOneWrite(0);
    platform::dos::failWritesFrom(0);
    shownMessages.clear();
    library::setMessageHandler(recordMessage, nullptr);
}

void LibraryTest::TearDown() {
    freeTask(task);
    freeTask(readBack);
    platform::dos::failOneWrite(0);
    platform::dos::failWritesFrom(0);
}

void LibraryTest::freeTask(library::Task& t) {
    // The blocks go first, since the assignment below wipes the handles needed to free them. The
    // emptied task can be filled again within the same test.
    library::freeItemBlocks(t);
    t = library::Task{};
}

// Plane n of pixel column c in row r carries bit n of (seed + r + c), so every plane
// strip differs from the others.
void LibraryTest::addPicture(int widthPx, int heightPx, int16_t x, int16_t y, uint8_t seed) {
    // Bytes per plane row, rounded up: 9 pixels need 2.
    const uint32_t b = (widthPx + 7) / 8;
    // 4 bytes of dimensions, four plane strips per row and a 2-byte trailer; 9 x 2 gives 6 + 4 * 2
    // * 2 = 22.
    const uint32_t size = 6 + 4 * b * heightPx;
    library::Picture& picture = task.pictures[task.pictureCount++];
    picture = {static_cast<int16_t>(widthPx - 1), static_cast<int16_t>(heightPx - 1), x, y, 0,
               platform::memory::allocBlock(size)};
    ASSERT_TRUE(platform::memory::isBlock(picture.image));
    uint8_t* image = platform::memory::blockAddress(picture.image);
    // The pixel loop only sets bits, so the block must start as zeros.
    std::memset(image, 0, size);
    image[0] = static_cast<uint8_t>(widthPx - 1);
    image[1] = static_cast<uint8_t>((widthPx - 1) >> 8);
    image[2] = static_cast<uint8_t>(heightPx - 1);
    image[3] = static_cast<uint8_t>((heightPx - 1) >> 8);
    for (int r = 0; r < heightPx; ++r)
        for (int strip = 0; strip < 4; ++strip)
            for (int c = 0; c < widthPx; ++c) {
                // Each row stores its strips from plane 3 down to plane 0.
                const int plane = 3 - strip;
                // With seed 0x3C, row 0 and column 8 the sum is 68, which has bit 2 set, so strip
                // 1 gets 0x80 in image[7].
                if (((seed + r + c) >> plane) & 1)
                    image[4 + (r * 4 + strip) * b + c / 8] |= 0x80 >> (c % 8);
            }
    image[size - 2] = 0xEE;  // the trailer is stored, whatever it holds
}

void LibraryTest::addFrame(int16_t width, int16_t height, int16_t x, int16_t y, uint16_t reserved) {
    task.frames[task.frameCount++] = {width, height, x, y, reserved};
}

void LibraryTest::addLine(uint16_t x, int16_t y, uint16_t colour, const char* text) {
    library::TextLine& line = task.lines[task.textCount++];
    // The block has a fixed size and the copy below doesn't check it: a text may have at most 89
    // bytes before its terminator.
    line = {x, y, colour, platform::memory::allocBlock(90)};
    ASSERT_TRUE(platform::memory::isBlock(line.text));
    std::strcpy(reinterpret_cast<char*>(platform::memory::blockAddress(line.text)), text);
}

Bytes LibraryTest::recordOf(const library::Task& t) {
    Bytes bytes;
    putWord(bytes, t.frameCount);
    putWord(bytes, t.correctFrame);
    putWord(bytes, static_cast<uint16_t>(t.mode));
    bytes.append(reinterpret_cast<const char*>(&t.palette), 17);
    putWord(bytes, t.pictureCount);
    for (int i = 0; i < t.pictureCount; ++i) {
        const library::Picture& p = t.pictures[i];
        // p.width holds the width less one, hence the + 1 before rounding up: 8 gives (8 + 1 + 7)
        // / 8 = 2 bytes.
        const uint32_t size = 6 + 4 * ((p.width + 1 + 7) / 8) * (p.height + 1);
        putWord(bytes, p.x);
        putWord(bytes, p.y);
        putWord(bytes, p.reserved);
        putWord(bytes, static_cast<uint16_t>(size));
        bytes.append(reinterpret_cast<const char*>(platform::memory::blockAddress(p.image)), size);
    }
    for (int i = 0; i < t.frameCount; ++i) {
        const library::AnswerFrame& f = t.frames[i];
        for (uint16_t word :
             {uint16_t(f.width), uint16_t(f.height), uint16_t(f.x), uint16_t(f.y), f.reserved})
            putWord(bytes, word);
    }
    putWord(bytes, t.textCount);
    for (int i = 0; i < t.textCount; ++i) {
        const library::TextLine& line = t.lines[i];
        putWord(bytes, line.x);
        putWord(bytes, line.y);
        putWord(bytes, line.colour);
        const char* text = reinterpret_cast<const char*>(platform::memory::blockAddress(line.text));
        // Copies up to and including the terminator, not the whole 90-byte block.
        bytes.append(text, std::strlen(text) + 1);
    }
    return bytes;
}

// Does not look inside the records, so broken ones can be packed behind a correct directory.
Bytes LibraryTest::libraryOf(const std::vector<Bytes>& records) {
    Bytes bytes;
    putWord(bytes, 0);
    putWord(bytes, static_cast<uint16_t>(records.size()));
    Bytes directory;
    for (const Bytes& record : records) {
        // The size before appending is the record's offset: two records of 162 bytes get 4 and
        // 166.
        putLong(directory, static_cast<uint32_t>(bytes.size()));
        bytes += record;
    }
    // The closing entry marks the end of the last record and also the start of the directory, 328
    // in that example.
    putLong(directory, static_cast<uint32_t>(bytes.size()));
    return bytes + directory;
}

Bytes LibraryTest::fileBytes(const char* name) {
    return tests_support::readFile(name);
}

void LibraryTest::writeBytes(const char* name, const Bytes& bytes) {
    tests_support::writeFile(name, bytes);
}

}  // namespace tests_library
