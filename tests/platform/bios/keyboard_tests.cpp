// The type-ahead buffer: keys come out in the order they went in, the runner's
// push-back leaves exactly its key, and a full buffer drops keys.
#include <gtest/gtest.h>

#include "platform/bios/keyboard.h"

namespace {

class KeyboardTest : public testing::Test {
   protected:
    void SetUp() override { platform::bios::resetKeyboard(); }
    void TearDown() override { platform::bios::resetKeyboard(); }
};

TEST_F(KeyboardTest, KeysComeOutInOrderAcrossTheEndOfTheRing) {
    // Twenty keys in and out, three at a time, so head and tail wrap past slot 16.
    uint16_t next = 0x1E61;
    uint16_t expected = next;
    for (int round = 0; round < 7; ++round) {
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(platform::bios::storeKey(next++));
        uint16_t waiting = 0;
        ASSERT_TRUE(platform::bios::keyWaiting(&waiting));
        EXPECT_EQ(waiting, expected) << "key test must leave the key in the buffer";
        for (int k = 0; k < 3; ++k) EXPECT_EQ(platform::bios::readKey(), expected++);
    }
    EXPECT_FALSE(platform::bios::keyWaiting());
}

TEST_F(KeyboardTest, WritingHeadSlotAndTailLeavesExactlyThatKey) {
    for (uint16_t code : {0x1E61, 0x3062, 0x2E63, 0x2064, 0x1265}) platform::bios::storeKey(code);
    platform::bios::readKey();  // the head is somewhere inside the buffer now
    platform::bios::disableInterrupts();
    platform::bios::writeDataWord(platform::bios::KB_HEAD, 0x001E);
    platform::bios::writeDataWord(0x001E, 0x0231);
    platform::bios::writeDataWord(platform::bios::KB_TAIL, 0x0020);
    platform::bios::enableInterrupts();
    EXPECT_EQ(platform::bios::readDataByte(0x1A), 0x1E) << "the data area is little-endian";
    EXPECT_EQ(platform::bios::readKey(), 0x0231);
    EXPECT_FALSE(platform::bios::keyWaiting());
}

TEST_F(KeyboardTest, AFullBufferHoldsFifteenKeysAndDropsTheRest) {
    for (uint16_t k = 1; k <= 15; ++k) EXPECT_TRUE(platform::bios::storeKey(k)) << "key " << k;
    EXPECT_FALSE(platform::bios::storeKey(16));
    for (uint16_t k = 1; k <= 15; ++k) EXPECT_EQ(platform::bios::readKey(), k);
    EXPECT_FALSE(platform::bios::keyWaiting());
}

TEST_F(KeyboardTest, NonsenseInHeadOrTailNeverReadsOutsideTheBuffer) {
    platform::bios::writeDataWord(platform::bios::KB_HEAD, 0x00FF);
    platform::bios::writeDataWord(platform::bios::KB_TAIL, 0x0021);
    EXPECT_TRUE(platform::bios::storeKey(0x1C0D));  // taken as an empty buffer from its start
    EXPECT_EQ(platform::bios::readKey(), 0x1C0D);
}

TEST_F(KeyboardTest, ShiftStateIsTheFlagsByte) {
    platform::bios::setShiftFlags(platform::bios::SHIFT_LEFT | platform::bios::SHIFT_CTRL);
    EXPECT_EQ(platform::bios::shiftState(),
              platform::bios::SHIFT_LEFT | platform::bios::SHIFT_CTRL);
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS), 0x06);
}

}  // namespace
