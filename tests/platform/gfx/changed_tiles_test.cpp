// The window converts only the tiles the adapter marks changed: after random drawing by
// every means the programs draw with, that picture equals a full conversion, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"
#include "platform/text/rom_text.h"
#include "platform/vga/vga.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

// A picture kept up to date the way the window keeps its own: only changed tiles converted.
struct IncrementalScreen {
    // Row by row, WIDTH_PX pixels to a row and heightPx rows. It is kept between calls of catchUp,
    // so a tile that was drawn on but not marked goes on showing its old contents.
    std::vector<uint32_t> pixels;
    // Zero matches no real mode, so the first catchUp sets up the buffer.
    int heightPx = 0;

    // Taking the changes also clears the marks, so every marked tile has to be converted here; the
    // next call will not report it again.
    void catchUp() {
        platform::vga::TileChanges changes;
        platform::vga::takeChanges(&changes);
        if (platform::vga::heightPx() != heightPx) {
            heightPx = platform::vga::heightPx();
            // A new height throws the old picture away. The filler makes a tile left unmarked by
            // the mode change stand out in the comparison.
            pixels.assign(static_cast<size_t>(platform::vga::WIDTH_PX) * heightPx, 0xDEADBEEF);
        }
        for (int row = 0; row * platform::vga::TILE_PX < heightPx; ++row)
            for (int column = 0; column < platform::vga::TILE_COLUMNS; ++column) {
                if (!changes.tiles[row][column]) continue;
                int top = row * platform::vga::TILE_PX;
                // The last tile row may be cut off: with tiles of 8 pixels a height of 350 has 44
                // rows, and the last starts at 344 and has only 6 lines.
                int bottom = std::min(top + platform::vga::TILE_PX, heightPx);
                // Right and bottom are exclusive. The target pointer is the tile's own top left
                // pixel, while the stride is that of the whole picture.
                platform::vga::renderRgbRect(
                    column * platform::vga::TILE_PX, top, (column + 1) * platform::vga::TILE_PX,
                    bottom,
                    pixels.data() + top * platform::vga::WIDTH_PX + column * platform::vga::TILE_PX,
                    platform::vga::WIDTH_PX);
            }
    }

    // "" when it shows what a full conversion shows, else the first pixel that differs.
    std::string differenceFromFull() const {
        // The full conversion reads the same memory and palette at the same moment, so a
        // difference points to a change that was not marked.
        std::vector<uint32_t> full(pixels.size());
        platform::vga::renderRgb(full.data());
        for (size_t i = 0; i < full.size(); ++i)
            if (full[i] != pixels[i])
                return "pixel (" + std::to_string(i % platform::vga::WIDTH_PX) + ", " +
                       std::to_string(i / platform::vga::WIDTH_PX) + ")";
        return "";
    }
};

// The name is only for the failure message. The drawing takes the caller's generator, so one seed
// fixes both the choice of operations and their arguments.
struct Operation {
    const char* name;
    std::function<void(std::mt19937&)> draw;
};

// Both ends are included, so a pick from a list needs its size less one.
int pick(std::mt19937& random, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
}

// Coordinates reach a little past the screen on every side, so clipping is drawn too.
int anyX(std::mt19937& random) {
    // The limit is asked for at each call and so follows the mode that is open.
    return pick(random, -20, platform::gfx::maxX() + 20);
}
int anyY(std::mt19937& random) {
    return pick(random, -20, platform::gfx::maxY() + 20);
}

// Built once and shared by the modes under test. That works because the lambdas ask for the screen
// limits and the character height when they run, not when the list is made.
const std::vector<Operation>& graphicsOperations() {
    static const std::vector<Operation> operations = {
        {"line",
         [](std::mt19937& r) {
             platform::gfx::setLineStyle(
                 pick(r, 0, 4), static_cast<uint16_t>(pick(r, 0, 0xFFFF)),
                 pick(r, 0, 1) ? platform::gfx::THICK_WIDTH : platform::gfx::NORM_WIDTH);
             platform::gfx::setWriteMode(pick(r, 0, 1) ? platform::gfx::XOR_PUT
                                                       : platform::gfx::COPY_PUT);
             platform::gfx::setColor(pick(r, 0, 15));
             platform::gfx::line(anyX(r), anyY(r), anyX(r), anyY(r));
         }},
        {"bar",
         [](std::mt19937& r) {
             platform::gfx::setFillStyle(pick(r, 0, 11), pick(r, 0, 15));
             platform::gfx::bar(anyX(r), anyY(r), anyX(r), anyY(r));
         }},
        {"rectangle",
         [](std::mt19937& r) {
             // Only the colour is set, so the line style and write mode stay as an earlier line
             // operation left them.
             platform::gfx::setColor(pick(r, 1, 15));
             platform::gfx::rectangle(anyX(r), anyY(r), anyX(r), anyY(r));
         }},
        {"ellipse",
         [](std::mt19937& r) {
             platform::gfx::setFillStyle(pick(r, 0, 11), pick(r, 0, 15));
             platform::gfx::fillEllipse(anyX(r), anyY(r), pick(r, 0, 90), pick(r, 0, 90));
         }},
        {"pixel",
         [](std::mt19937& r) { platform::gfx::putPixel(anyX(r), anyY(r), pick(r, 0, 15)); }},
        {"text",
         [](std::mt19937& r) {
             platform::gfx::setTextStyle(
                 pick(r, 0, 1) ? platform::gfx::SMALL_FONT : platform::gfx::DEFAULT_FONT,
                 platform::gfx::HORIZ_DIR, pick(r, 1, 4));
             platform::gfx::setColor(pick(r, 0, 15));
             platform::gfx::outTextXY(anyX(r), anyY(r), "Щит ╬ Ёж");
         }},
        {"image",
         [](std::mt19937& r) {
             // The corner stays 90 and 60 pixels short of the far edges, so the area read lies
             // wholly on the screen whatever size is picked. The put below may still hang over an
             // edge.
             int left = pick(r, 0, platform::gfx::maxX() - 90),
                 top = pick(r, 0, platform::gfx::maxY() - 60);
             int right = left + pick(r, 0, 90), bottom = top + pick(r, 0, 60);
             std::vector<uint8_t> image(platform::gfx::imageSize(left, top, right, bottom));
             platform::gfx::getImage(left, top, right, bottom, image.data());
             platform::gfx::putImage(anyX(r), anyY(r), image.data(),
                                     pick(r, platform::gfx::COPY_PUT, platform::gfx::NOT_PUT));
         }},
        {"rom text",
         [](std::mt19937& r) {
             const platform::text::RomFont font{platform::bios::characterTable(),
                                                platform::bios::charHeight(),
                                                platform::bios::charHeight()};
             // The slant flag shares a word with x, so x is kept from 0 to maxX here: a negative
             // one would set the high bits itself. y has no such flag and may lie outside the
             // screen.
             platform::text::drawRomText(
                 static_cast<uint16_t>(pick(r, 0, platform::gfx::maxX()) |
                                       (pick(r, 0, 1) ? platform::text::SLANT_FLAG : 0)),
                 static_cast<int16_t>(anyY(r)), static_cast<uint16_t>(pick(r, 0, 15)), "Ящик ▓",
                 font, platform::text::LOGIC_REPLACE);
         }},
        {"controller write",
         [](std::mt19937& r) {
             const uint8_t registers[] = {
                 platform::vga::GC_SET_RESET, platform::vga::GC_ENABLE_SET_RESET,
                 platform::vga::GC_DATA_ROTATE, platform::vga::GC_MODE, platform::vga::GC_BIT_MASK};
             // Puts random values in the registers that shape a write. Bit 3 is held at 0, which
             // in the mode register keeps the read mode at 0 and in the data rotate register
             // leaves replace and OR as the possible functions.
             for (uint8_t index : registers) {
                 platform::vga::outPort(platform::vga::GC_INDEX, index);
                 platform::vga::outPort(platform::vga::GC_DATA,
                                        static_cast<uint8_t>(pick(r, 0, 255) & ~0x08));
             }
             platform::vga::outPort(platform::vga::SEQ_INDEX, platform::vga::SEQ_MAP_MASK);
             // From 1 up, so at least one plane is open to the write.
             platform::vga::outPort(platform::vga::SEQ_DATA, static_cast<uint8_t>(pick(r, 1, 15)));
             auto offset = static_cast<uint32_t>(pick(r, 0, 0xFFFF));
             // The read fills the latches, which the write after it may mix with its own byte,
             // depending on the mode, function and bit mask.
             platform::vga::readMemory(offset);
             platform::vga::writeMemory(offset, static_cast<uint8_t>(pick(r, 0, 255)));
             // Puts the controller back so that the random registers do not bend the operations
             // that follow.
             platform::vga::resetController();
         }},
        {"palette",
         [](std::mt19937& r) {
             // No pixel in video memory changes here or in the next operation, yet the colours
             // shown do, so the tiles have to be marked all the same.
             platform::vga::setPaletteRegister(pick(r, 0, 15),
                                               static_cast<uint8_t>(pick(r, 0, 63)));
         }},
        {"dac",
         [](std::mt19937& r) {
             platform::vga::setDacEntry(pick(r, 0, 63), static_cast<uint8_t>(pick(r, 0, 63)),
                                        static_cast<uint8_t>(pick(r, 0, 63)),
                                        static_cast<uint8_t>(pick(r, 0, 63)));
         }},
    };
    return operations;
}

const std::vector<Operation>& textOperations() {
    static const std::vector<Operation> operations = {
        {"teletype",
         [](std::mt19937& r) {
             // About one character in ten is a line feed and the rest are 32 to 255. Up to 90 in a
             // row can pass the end of an 80 column line and, near the bottom, scroll the screen.
             for (int i = pick(r, 1, 90); i > 0; --i)
                 platform::bios::teletype(
                     static_cast<uint8_t>(pick(r, 0, 9) == 0 ? '\n' : pick(r, 32, 255)));
         }},
        {"cursor",
         [](std::mt19937& r) {
             // Rows 25 and 26 and columns 80 and 81 lie outside the 25 by 80 screen, so a cursor
             // that is off the screen is tried too.
             platform::bios::setCursor(static_cast<uint8_t>(pick(r, 0, 26)),
                                       static_cast<uint8_t>(pick(r, 0, 81)));
         }},
        {"scroll",
         [](std::mt19937& r) {
             // The bottom right corner is fixed at 24, 79, so a random top left never makes a
             // window with its sides crossed.
             platform::bios::scrollUp(static_cast<uint8_t>(pick(r, 0, 3)),
                                      static_cast<uint8_t>(pick(r, 0, 255)),
                                      static_cast<uint8_t>(pick(r, 0, 24)),
                                      static_cast<uint8_t>(pick(r, 0, 79)), 24, 79);
         }},
    };
    return operations;
}

// Rounds of a few random operations, each round followed by a comparison; the names of
// the round's operations are shown when it fails.
void drawAndCompare(const std::vector<Operation>& operations, unsigned seed) {
    std::mt19937 random(seed);
    IncrementalScreen screen;
    // This first look must find the whole screen marked; a tile left out would still hold the
    // filler and fail the check below.
    screen.catchUp();
    ASSERT_EQ(screen.differenceFromFull(), "") << "at the start";
    for (int round = 0; round < 150; ++round) {
        std::string done;
        // The comparison waits until the round is over, so marks from up to six operations have to
        // add up correctly. The count is picked once, when the loop starts.
        for (int i = pick(random, 1, 6); i > 0; --i) {
            const Operation& operation = operations[static_cast<size_t>(
                pick(random, 0, static_cast<int>(operations.size()) - 1))];
            operation.draw(random);
            done += std::string(" ") + operation.name;
        }
        screen.catchUp();
        ASSERT_EQ(screen.differenceFromFull(), "") << "round " << round << ":" << done;
    }
}

// The parameter is the graphics mode, so the same random drawing runs on screens of different
// heights.
class ChangedTiles : public tests_platform_gfx::GraphicsTest,
                     public testing::WithParamInterface<int> {
   protected:
    void SetUp() override { openMode(GetParam()); }
    void TearDown() override {
        // The palette and DAC operations leave random colours behind, which would otherwise last
        // into later tests.
        platform::vga::resetPalette();
        tests_platform_gfx::GraphicsTest::TearDown();
    }
};

TEST_P(ChangedTiles, GraphicsDrawnAtRandomShowAsAFullConversionDoes) {
    // Each mode gets a seed of its own, fixed so that a failing round can be run again exactly.
    drawAndCompare(graphicsOperations(), 19 + static_cast<unsigned>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangedTiles,
                         testing::Values(platform::gfx::MODE_EGA_200, platform::gfx::MODE_EGA_350,
                                         platform::gfx::MODE_VGA_480));

TEST(ChangedTextTiles, TextWrittenAtRandomShowsAsAFullConversionDoes) {
    platform::bios::setVideoMode(platform::bios::MODE_TEXT);
    drawAndCompare(textOperations(), 7);
}

using ChangedTilesOfOne = tests_platform_gfx::GraphicsTest;

TEST_F(ChangedTilesOfOne, APixelMarksItsTileAndReadingMarksNone) {
    platform::vga::TileChanges changes;
    // Discards the marks made by opening the mode, so that what follows is measured from nothing.
    platform::vga::takeChanges(&changes);
    EXPECT_FALSE(platform::vga::screenChanged());
    uint8_t image[64];
    platform::gfx::getImage(0, 0, 7, 7, image);  // reading the screen changes nothing
    EXPECT_FALSE(platform::vga::screenChanged());
    platform::gfx::putPixel(17, 9, 3);
    // Asked before takeChanges, which clears the answer.
    ASSERT_TRUE(platform::vga::screenChanged());
    platform::vga::takeChanges(&changes);
    int marked = 0;
    for (const auto& row : changes.tiles)
        for (bool tile : row) marked += tile;
    // The count and the position together show that no other tile was marked: with 8 pixel tiles,
    // x 17 is in column 2 and y 9 in row 1.
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(changes.tiles[1][2]);
}

}  // namespace

// The tiles marked changed since the last look, as "row,column" of tile.
std::vector<std::string> markedTiles() {
    // Looking clears the marks, so a second call with nothing drawn in between gives an empty
    // list. Tiles come row by row from the top left, an order the first and last checks below rely
    // on.
    platform::vga::TileChanges changes;
    platform::vga::takeChanges(&changes);
    std::vector<std::string> marked;
    for (int row = 0; row < platform::vga::TILE_ROWS; ++row)
        for (int column = 0; column < platform::vga::TILE_COLUMNS; ++column)
            if (changes.tiles[row][column])
                marked.push_back(std::to_string(row) + "," + std::to_string(column));
    return marked;
}

// Console text marks the cells it writes, not the whole screen: a student's turn writes
// thousands of characters, each of which marked 400 scan lines before.
TEST(ChangedTextTiles, ACharacterMarksItsCellAndTheCursorsAndAScrollItsWindow) {
    platform::bios::setVideoMode(platform::bios::MODE_TEXT);
    platform::bios::setCursor(3, 5);
    // The result is dropped on purpose: the call clears what the mode change and the cursor move
    // marked.
    markedTiles();
    platform::bios::teletype(
        'A');  // the cell at row 3, column 5 and the cursor moving on to column 6
    // A character cell is one tile wide and two high, so text row 3 covers tile rows 6 and 7, and
    // columns 5 and 6 stand for the letter and the new cursor place.
    EXPECT_EQ(markedTiles(), (std::vector<std::string>{"6,5", "6,6", "7,5", "7,6"}));
    platform::bios::scrollUp(1, 0x07, 20, 70, 24, 79);
    const std::vector<std::string> scrolled = markedTiles();
    // Text rows 20 to 24 are ten tile rows, 40 to 49, and columns 70 to 79 are ten tile columns.
    // The cursor, at row 3, is outside the window and adds nothing.
    EXPECT_EQ(scrolled.size(), 10u * 10u);
    EXPECT_EQ(scrolled.front(), "40,70");
    EXPECT_EQ(scrolled.back(), "49,79");
}
