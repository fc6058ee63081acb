// The demo library as built: a sound library of the demo's tasks, each one a student
// can read and answer, with pictures equal to the PCX files shipped beside it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "library/record_view.h"
#include "tests/demo/netpbm.h"
#include "tests/support/scenario.h"
#include "tools/demo/classroom.h"
#include "tools/demo/pcx_writer.h"
#include "tools/demo/tasks.h"

namespace {

// Loads the built demo library once and checks it from the outside in: the directory's offsets
// first, then each task's layout, then variety across tasks, and last the pictures against the
// shipped PCX files. The tests share the file's bytes and only read them. Apart from the directory
// test, they reach a task through view(), which finds its record by the offset table at the end of
// the file.
constexpr int GLYPH_HEIGHT[3] = {8, 14, 16};
constexpr int SCREEN_HEIGHT[3] = {200, 350, 480};
constexpr int SCREEN_WIDTH = 640;

// Low byte first: 2C 01 reads as 0x012C, 300. The casts matter where char is signed, since a byte
// such as 0xC5 would otherwise widen to a negative number and spoil the high bits. The caller
// makes sure that at + 1 is within the string.
uint32_t word(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

uint32_t dword(const std::string& bytes, size_t at) {
    return word(bytes, at) | word(bytes, at + 2) << 16;
}

class DemoLibrary : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        bytes =
            tests_support::readFile(std::string(QUIZ_DEMO_DIR) + "/" + tools::demo::LIBRARY_NAME);
    }

    // Task k walked in place by the library's own reader, after the directory check.
    library::RecordView view(int k) {
        // The directory is the file's last count + 1 offsets, four bytes each, so a task ends
        // where the next entry says. With 3 tasks, task 0 takes its start from size - 16 and its
        // end from size - 12. k must be below count.
        uint32_t count = word(bytes, 2);
        uint32_t start = dword(bytes, bytes.size() - 4 * (count + 1 - k));
        uint32_t end = dword(bytes, bytes.size() - 4 * (count - k));
        library::RecordView record;
        EXPECT_EQ(library::viewRecord(reinterpret_cast<const uint8_t*>(bytes.data()) + start,
                                      end - start, &record),
                  0)
            << "task " << k;
        return record;
    }

    static std::string bytes;
};

std::string DemoLibrary::bytes;

TEST_F(DemoLibrary, DirectoryHoldsEveryTaskBackToBack) {
    // Four header bytes and at least one directory entry; a shorter file would make the unsigned
    // subtractions from size() wrap round.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(word(bytes, 0), 0u) << "format word";
    uint32_t count = word(bytes, 2);
    ASSERT_EQ(count, static_cast<uint32_t>(tools::demo::TASK_COUNT));
    size_t directory = bytes.size() - 4 * (count + 1);
    EXPECT_EQ(dword(bytes, directory), 4u);
    // Strictly rising offsets rule out an empty record; the last step compares the last task with
    // the closing entry.
    for (uint32_t k = 0; k < count; ++k)
        EXPECT_LT(dword(bytes, directory + 4 * k), dword(bytes, directory + 4 * k + 4));
    EXPECT_EQ(dword(bytes, bytes.size() - 4), directory) << "last entry is the directory's offset";
}

TEST_F(DemoLibrary, EveryAnswerFrameHoldsAnAnswerOnScreen) {
    for (int k = 0; k < tools::demo::TASK_COUNT; ++k) {
        library::RecordView task = view(k);
        // Stops the test before a bad mode can index the height tables.
        ASSERT_TRUE(task.mode >= 0 && task.mode <= 2);
        int glyph = GLYPH_HEIGHT[task.mode];
        EXPECT_GE(task.frameCount, 2) << "task " << k;
        EXPECT_LT(task.correctFrame, task.frameCount) << "task " << k;
        for (int f = 0; f < task.frameCount; ++f) {
            const library::AnswerFrame& frame = task.frames[f];
            // Rows 0 to 8 are left to the time bar. The strict comparisons keep x + width at 639
            // or less.
            EXPECT_TRUE(frame.width >= 1 && frame.height >= 1 && frame.x >= 0 && frame.y >= 9 &&
                        frame.x + frame.width < SCREEN_WIDTH &&
                        frame.y + frame.height < SCREEN_HEIGHT[task.mode])
                << "task " << k << " frame " << f << " leaves the screen or meets the time bar";
            int inside = 0;
            for (int i = 0; i < task.lineCount; ++i) {
                const library::LineEntry& line = task.lines[i];
                // The low ten bits are the position; the same field also carries SLANT_FLAG.
                int x = line.x & 0x3FF;
                // Each byte of text is one character 8 pixels wide. Five characters at x = 100
                // give 141, so a frame starting at 90 must be at least 52 wide to hold them.
                int right = x + 8 * static_cast<int>(std::strlen(line.text)) + 1;
                if (x > frame.x && right < frame.x + frame.width && line.y >= frame.y &&
                    line.y + glyph < frame.y + frame.height)
                    ++inside;
            }
            // Zero would be an empty frame, two a frame around more than one line.
            EXPECT_EQ(inside, 1) << "task " << k << " frame " << f;
        }
        for (int i = 0; i < task.lineCount; ++i) {
            const library::LineEntry& line = task.lines[i];
            EXPECT_LE((line.x & 0x3FF) + 8 * static_cast<int>(std::strlen(line.text)) + 2,
                      SCREEN_WIDTH);
            // In mode 0 the glyph is 8 high and the screen 200, so y may be 191 at most.
            EXPECT_LE(line.y + glyph, SCREEN_HEIGHT[task.mode] - 1)
                << "task " << k << " line " << i;
        }
    }
}

TEST_F(DemoLibrary, TasksShowEveryModeColoursSlantAndCyrillic) {
    std::set<int> modes;
    std::set<int> colours;
    int slanted = 0;
    for (int k = 0; k < tools::demo::TASK_COUNT; ++k) {
        library::RecordView task = view(k);
        modes.insert(task.mode);
        EXPECT_EQ(task.pictureCount, 1) << "task " << k;
        bool cyrillic = false;
        for (int i = 0; i < task.lineCount; ++i) {
            colours.insert(task.lines[i].colour);
            if (task.lines[i].x & tools::demo::SLANT_FLAG) ++slanted;
            // In CP866 this range holds А to Я and а to п; р to я lie higher and do not count
            // here. Without the cast a signed char would never reach 0x80.
            for (const char* c = task.lines[i].text; *c; ++c)
                if (static_cast<uint8_t>(*c) >= 0x80 && static_cast<uint8_t>(*c) <= 0xAF)
                    cyrillic = true;
        }
        EXPECT_TRUE(cyrillic) << "task " << k;
    }
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2}));
    EXPECT_GE(colours.size(), 6u);
    // A total over the whole library: a task with two slanted lines makes up for one with none.
    EXPECT_GE(slanted, tools::demo::TASK_COUNT);
}

TEST_F(DemoLibrary, ShippedPcxFilesShowTheTasksPictures) {
    if (!tests_demo::pcxtoppm()) GTEST_SKIP() << "pcxtoppm (Debian netpbm) is not installed";
    for (int k = 0; k < tools::demo::TASK_COUNT; ++k) {
        library::RecordView task = view(k);
        ASSERT_EQ(task.pictureCount, 1);
        const library::PictureEntry& picture = task.pictures[0];
        EXPECT_LE(picture.x + tests_demo::blockWidth(picture.image), SCREEN_WIDTH);
        EXPECT_LE(picture.y + tests_demo::blockHeight(picture.image), SCREEN_HEIGHT[task.mode]);
        // SPECS must keep the order of the library's records, as k indexes both.
        const tools::demo::Picture& shipped = *tools::demo::SPECS[k].picture;
        uint8_t map[library::picture::PCX_MAP_BYTES];
        platform::gfx::Palette palette;  // the record's palette, the graphics library's record
        // Copies raw bytes, so the record's palette must have the same layout as Palette and be at
        // least as large.
        std::memcpy(&palette, &task.palette, sizeof palette);
        tools::demo::colourMap(palette, map);
        tests_demo::Ppm ppm =
            tests_demo::decodePcx(std::string(QUIZ_DEMO_DIR) + "/" + shipped.file);
        EXPECT_EQ(tests_demo::firstDifference(ppm, picture.image, map, shipped.onePlane), "")
            << shipped.file;
    }
}

}  // namespace
