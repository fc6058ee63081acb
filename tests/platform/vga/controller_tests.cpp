// The graphics controller's write modes, function selects, latches, bit mask, map mask
// and read modes, against cases worked out by hand. Each plane holds a different
// byte, so a fault that mixes planes up shows.
#include <gtest/gtest.h>

#include <array>

#include "platform/vga/vga.h"

namespace {

using Planes = std::array<uint8_t, platform::vga::PLANES>;

constexpr uint32_t LATCH_OFFSET = 100;
constexpr uint32_t TARGET_OFFSET = 200;
// The bytes differ from each other and from TARGET_BEFORE, so a result shows whether a plane came
// from its own latch, another plane's or the old target.
constexpr Planes LATCHED = {0xA5, 0x3C, 0x0F, 0xF0};
constexpr Planes TARGET_BEFORE = {0x11, 0x22, 0x44, 0x88};

// The index goes first: the data port writes whichever register was selected last.
void setGraphics(uint8_t index, uint8_t value) {
    platform::vga::outPort(platform::vga::GC_INDEX, index);
    platform::vga::outPort(platform::vga::GC_DATA, value);
}

// The sequencer has its own index port, so this leaves the graphics controller's selection alone.
void setMapMask(uint8_t value) {
    platform::vga::outPort(platform::vga::SEQ_INDEX, platform::vga::SEQ_MAP_MASK);
    platform::vga::outPort(platform::vga::SEQ_DATA, value);
}

// Goes straight to plane memory, past the map mask and write mode, and leaves the latches as they
// are. The same holds for at(), so tests can set up and inspect bytes between a latch load and a
// write.
void fill(uint32_t offset, const Planes& bytes) {
    for (int p = 0; p < platform::vga::PLANES; ++p) platform::vga::plane(p)[offset] = bytes[p];
}

Planes at(uint32_t offset) {
    Planes bytes{};
    for (int p = 0; p < platform::vga::PLANES; ++p) bytes[p] = platform::vga::plane(p)[offset];
    return bytes;
}

// The controller is shared state. Resetting it on both sides frees a test from earlier register
// values and keeps its own from reaching the tests that follow.
class ControllerTest : public testing::Test {
   protected:
    void SetUp() override {
        platform::vga::resetController();
        fill(LATCH_OFFSET, LATCHED);
        fill(TARGET_OFFSET, TARGET_BEFORE);
    }
    void TearDown() override { platform::vga::resetController(); }
};

// One write with its register settings and the four plane bytes it must leave. In mode 0 the value
// is rotated, replaced by set/reset on enabled planes, combined with the latch, and then taken
// only at the 1 bits of the bit mask. With value 0x96, OR, rotate 4 and mask 0x42, plane 0 goes
// 0x69, then 0x69 | 0xA5 = 0xED, then 0x40 from that and 0xA5 from the latch: 0xE5.
struct WriteCase {
    const char* name;
    uint8_t mode;
    uint8_t rotate;  // data rotate register: count and function select
    // Bit p stands for plane p and spreads to 0x00 or 0xFF over the byte.
    uint8_t setReset;
    // Chooses the planes that take set/reset in mode 0. The mode 3 case leaves it 0 and still gets
    // set/reset on its planes.
    uint8_t enableSetReset;
    // A 0 bit keeps the latch's bit, not the target's. In mode 3 it is first ANDed with the
    // rotated value: 0xF0 & 0x3C leaves 0x30.
    uint8_t bitMask;
    // A plane whose bit is 0 keeps its byte from TARGET_BEFORE.
    uint8_t mapMask;
    // In mode 2 its low four bits are a colour, one bit per plane; in mode 1 it has no effect.
    uint8_t value;
    Planes expected;
};

// The function select lies above the three-bit rotate count, so OR | 4 means OR with a rotation by
// four.
constexpr uint8_t AND = 1 << 3, OR = 2 << 3, XOR = 3 << 3;

const WriteCase WRITE_CASES[] = {
    {"mode 0 replace", 0, 0, 0, 0, 0xFF, 0x0F, 0x96, {0x96, 0x96, 0x96, 0x96}},
    {"mode 0 rotate 3", 0, 3, 0, 0, 0xFF, 0x0F, 0x96, {0xD2, 0xD2, 0xD2, 0xD2}},
    {"mode 0 AND", 0, AND, 0, 0, 0xFF, 0x0F, 0x96, {0x84, 0x14, 0x06, 0x90}},
    {"mode 0 OR", 0, OR, 0, 0, 0xFF, 0x0F, 0x96, {0xB7, 0xBE, 0x9F, 0xF6}},
    {"mode 0 XOR", 0, XOR, 0, 0, 0xFF, 0x0F, 0x96, {0x33, 0xAA, 0x99, 0x66}},
    {"mode 0 OR rotate 4 bit mask 0x42",
     0,
     OR | 4,
     0,
     0,
     0x42,
     0x0F,
     0x96,
     {0xE5, 0x7C, 0x4F, 0xF0}},
    {"mode 0 set/reset on planes 0 and 1, bit mask 0x3C",
     0,
     0,
     0x05,
     0x03,
     0x3C,
     0x0F,
     0x96,
     {0xBD, 0x00, 0x17, 0xD4}},
    {"mode 0 map mask 0x05", 0, 0, 0, 0, 0xFF, 0x05, 0x96, {0x96, 0x22, 0x96, 0x88}},
    {"mode 1 copies the latches, map mask 0x0A",
     1,
     XOR | 2,
     0x0F,
     0x0F,
     0x0F,
     0x0A,
     0x96,
     {0x11, 0x3C, 0x44, 0xF0}},
    {"mode 2 colour 6 bit mask 0xF0", 2, 0, 0, 0, 0xF0, 0x0F, 0x06, {0x05, 0xFC, 0xFF, 0x00}},
    {"mode 2 XOR colour 9 ignores rotate",
     2,
     XOR | 3,
     0,
     0,
     0xFF,
     0x0F,
     0x09,
     {0x5A, 0x3C, 0x0F, 0x0F}},
    {"mode 2 AND colour 10 map mask 0x07",
     2,
     AND,
     0,
     0,
     0xFF,
     0x07,
     0x0A,
     {0x00, 0x3C, 0x00, 0x88}},
    {"mode 3 set/reset 12 under data 0xF0 and bit mask 0x3C",
     3,
     0,
     0x0C,
     0,
     0x3C,
     0x0F,
     0xF0,
     {0x85, 0x0C, 0x3F, 0xF0}},
};

TEST_F(ControllerTest, WriteModesCombineDataLatchesAndMasksAsWorkedOutByHand) {
    for (const WriteCase& c : WRITE_CASES) {
        SCOPED_TRACE(c.name);
        // Planes outside the map mask keep their old byte, so the last case's result must not be
        // left here.
        fill(TARGET_OFFSET, TARGET_BEFORE);
        setGraphics(platform::vga::GC_MODE, c.mode);
        setGraphics(platform::vga::GC_DATA_ROTATE, c.rotate);
        setGraphics(platform::vga::GC_SET_RESET, c.setReset);
        setGraphics(platform::vga::GC_ENABLE_SET_RESET, c.enableSetReset);
        setGraphics(platform::vga::GC_BIT_MASK, c.bitMask);
        setMapMask(c.mapMask);
        // Only the loading of the latches matters here. Reading another offset than the one
        // written keeps latch bits distinct from old target bits in the result.
        platform::vga::readMemory(LATCH_OFFSET);
        platform::vga::writeMemory(TARGET_OFFSET, c.value);
        EXPECT_EQ(at(TARGET_OFFSET), c.expected);
        EXPECT_EQ(at(LATCH_OFFSET), LATCHED) << "the source of the latches must stay";
    }
}

TEST_F(ControllerTest, ReadModeZeroReturnsTheChosenPlaneAndLoadsAllLatches) {
    for (uint8_t map = 0; map < 4; ++map) {
        // The read map changes only which plane is returned; the latches take the four planes
        // whichever is chosen.
        setGraphics(platform::vga::GC_READ_MAP, map);
        EXPECT_EQ(platform::vga::readMemory(LATCH_OFFSET), LATCHED[map]);
    }
    // Write mode 1 shows what the read left in the latches.
    setGraphics(platform::vga::GC_MODE, 1);
    // The 0 would appear in the planes if mode 1 used the value.
    platform::vga::writeMemory(TARGET_OFFSET, 0);
    EXPECT_EQ(at(TARGET_OFFSET), LATCHED);
}

TEST_F(ControllerTest, ReadModeOneComparesColoursOfThePlanesNotIgnored) {
    // The eight pixels at LATCH_OFFSET have the colours 9 8 B A 6 7 4 5 from the left.
    setGraphics(platform::vga::GC_MODE, 0x08);
    setGraphics(platform::vga::GC_COLOR_COMPARE, 0x05);
    setGraphics(platform::vga::GC_COLOR_DONT_CARE, 0x0F);
    // Colour 5 is only at the rightmost pixel, which is bit 0.
    EXPECT_EQ(platform::vga::readMemory(LATCH_OFFSET), 0x01);
    setGraphics(platform::vga::GC_COLOR_COMPARE, 0x04);
    setGraphics(platform::vga::GC_COLOR_DONT_CARE,
                0x03);  // only planes 0 and 1 count: colour 0 there
    // With planes 2 and 3 left out, a pixel matches when the low two bits of its colour are 0.
    // Those are the 8 and the 4, second and seventh from the left, so bits 6 and 1: 0x42.
    EXPECT_EQ(platform::vga::readMemory(LATCH_OFFSET), 0x42);
}

TEST_F(ControllerTest, OffsetsPastThePlanesReadAllOnesAndWriteNothing) {
    // Puts known bytes in the latches, which the read past the end must then leave alone.
    platform::vga::readMemory(LATCH_OFFSET);
    EXPECT_EQ(platform::vga::readMemory(platform::vga::PLANE_SIZE), 0xFF);
    setGraphics(platform::vga::GC_MODE, 1);
    platform::vga::writeMemory(TARGET_OFFSET, 0);
    EXPECT_EQ(at(TARGET_OFFSET), LATCHED) << "a read past the planes must not load the latches";
    Planes lastBefore = at(platform::vga::PLANE_SIZE - 1);
    // Mode 0 again, so that a stray write would store 0x5A itself and not the latches.
    setGraphics(platform::vga::GC_MODE, 0);
    platform::vga::writeMemory(platform::vga::PLANE_SIZE, 0x5A);
    // The largest offset, where a bounds check that adds 1 in 32 bits would wrap to 0.
    platform::vga::writeMemory(0xFFFFFFFF, 0x5A);
    EXPECT_EQ(at(platform::vga::PLANE_SIZE - 1), lastBefore);
}

TEST_F(ControllerTest, PortsKeepEachRegisterApartAndResetRestoresPowerOn) {
    setGraphics(platform::vga::GC_BIT_MASK, 0x18);
    setGraphics(platform::vga::GC_SET_RESET, 0x03);
    setMapMask(0x02);
    // GC_SET_RESET was selected last, so the bit mask has to be selected again before the data
    // port can return it.
    platform::vga::outPort(platform::vga::GC_INDEX, platform::vga::GC_BIT_MASK);
    EXPECT_EQ(platform::vga::inPort(platform::vga::GC_DATA), 0x18);
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_SET_RESET), 0x03);
    EXPECT_EQ(platform::vga::sequencerRegister(platform::vga::SEQ_MAP_MASK), 0x02);
    platform::vga::resetController();
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_BIT_MASK), 0xFF);
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_SET_RESET), 0x00);
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_MODE), 0x00);
    EXPECT_EQ(platform::vga::sequencerRegister(platform::vga::SEQ_MAP_MASK), 0x0F);
}

}  // namespace
