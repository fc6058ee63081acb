// The DOS memory arena: blocks behind one-paragraph headers, first fit, merging of
// freed neighbours, and the largest free block reported by a failed request.
#include <gtest/gtest.h>

#include "platform/dos/arena.h"

namespace {

// No arena can meet this request: it has at most 0xFFFF paragraphs and the first block's header
// takes one.
constexpr uint16_t ALL = 0xFFFF;

// Asks for more than can exist, so the call must fail and report the largest free block without
// taking anything.
uint16_t largestFree() {
    uint16_t segment = 0, largest = 0;
    EXPECT_FALSE(platform::dos::allocateMemory(ALL, &segment, &largest));
    return largest;
}

// Uses EXPECT because the ASSERT macros return without a value and so do not compile in a function
// that returns one.
uint16_t allocate(uint16_t paragraphs) {
    uint16_t segment = 0, largest = 0;
    EXPECT_TRUE(platform::dos::allocateMemory(paragraphs, &segment, &largest)) << paragraphs;
    return segment;
}

class MemoryTest : public testing::Test {
   protected:
    void SetUp() override {
        platform::dos::resetMemory(1001 * 16 + 9);
    }  // 1001 paragraphs, 9 bytes lost
    // The arena is shared by the whole process, so the small one is replaced by one of 0xFFFF
    // paragraphs.
    void TearDown() override { platform::dos::resetMemory(ALL * 16); }
};

TEST_F(MemoryTest, LargestFreeBlockFollowsInterleavedAllocationsAndReleases) {
    EXPECT_EQ(largestFree(), 1000) << "one paragraph is the first block's header";
    uint16_t a = allocate(100);  // headers at 0, 101, 302, 403
    uint16_t b = allocate(200);
    uint16_t c = allocate(100);
    // A block's segment is the paragraph after its header: the headers at 0 and 101 give 1 and
    // 102.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 102);
    EXPECT_EQ(largestFree(), 1000 - 403);
    ASSERT_TRUE(platform::dos::freeMemory(b));
    EXPECT_EQ(largestFree(), 1000 - 403) << "the hole of 200 is smaller than the rest";
    uint16_t d = allocate(150);  // first fit: into b's hole
    EXPECT_EQ(d, b);
    EXPECT_EQ(platform::dos::blockParagraphs(d), 150);
    uint16_t e = allocate(597);  // the whole rest
    // Splitting the hole costs a header: 200 - 150 - 1 = 49.
    EXPECT_EQ(largestFree(), 49) << "what is left of the hole behind d";
    ASSERT_TRUE(platform::dos::freeMemory(c));
    // c has already merged with the 49 free paragraphs before it, so freeing d joins 150 + 1 + 49
    // + 1 + 100 = 301.
    ASSERT_TRUE(platform::dos::freeMemory(d));
    EXPECT_EQ(largestFree(), 200 + 1 + 100) << "freed neighbours merge with their headers";
    ASSERT_TRUE(platform::dos::freeMemory(e));
    ASSERT_TRUE(platform::dos::freeMemory(a));
    EXPECT_EQ(largestFree(), 1000);
}

TEST_F(MemoryTest, FreeingWhatIsNoBlockFailsAndChangesNothing) {
    uint16_t a = allocate(10);
    // Segment 0 holds the first header, and the next call names a paragraph in the middle of a
    // block; neither is a segment that allocateMemory returned.
    EXPECT_FALSE(platform::dos::freeMemory(0));
    EXPECT_FALSE(platform::dos::freeMemory(static_cast<uint16_t>(a + 1)));
    ASSERT_TRUE(platform::dos::freeMemory(a));
    EXPECT_FALSE(platform::dos::freeMemory(a)) << "a block freed twice";
    EXPECT_EQ(largestFree(), 1000);
}

TEST_F(MemoryTest, SegmentsAddressTheArenaAndNothingOutsideIt) {
    uint16_t a = allocate(2);
    uint8_t* bytes = platform::dos::segmentAddress(a);
    ASSERT_NE(bytes, nullptr);
    bytes[0] = 0x5A;
    // Two paragraphs are 32 bytes, so this is the last byte of the block.
    bytes[31] = 0xA5;
    EXPECT_EQ(platform::dos::segmentAddress(static_cast<uint16_t>(a + 1)), bytes + 16);
    EXPECT_EQ(platform::dos::segmentAddress(0), nullptr);
    // The arena's paragraphs are 0 to 1000, so 1001 is the first one past its end.
    EXPECT_EQ(platform::dos::segmentAddress(1001), nullptr);
    // Segment 999 lies within free space where no block starts, which counts as size 0.
    EXPECT_EQ(platform::dos::blockParagraphs(999), 0);
}

TEST_F(MemoryTest, TheFullArenaStopsShortOfTheImpossibleRequest) {
    platform::dos::resetMemory(0xFFFFFFFFu);  // capped at 0xFFFF paragraphs
    EXPECT_EQ(largestFree(), ALL - 1);
    platform::dos::resetMemory(8);  // less than one paragraph: nothing at all
    EXPECT_EQ(largestFree(), 0);
    uint16_t segment = 0, largest = 1;
    // With no arena even a request for 0 paragraphs fails, because there is no room for a header.
    EXPECT_FALSE(platform::dos::allocateMemory(0, &segment, &largest));
}

}  // namespace
