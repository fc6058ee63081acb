// The memory accounting: paragraphs taken by each program's allocation, and the
// free-memory figure after every call.
#include "platform/memory/blocks.h"

#include <gtest/gtest.h>

#include "platform/dos/arena.h"

namespace {

constexpr uint16_t ARENA_PARAGRAPHS = 1000;  // one of them is the first block's header

class Blocks : public ::testing::Test {
   protected:
    // resetMemory takes bytes, so 1000 paragraphs are 16000. It runs before each test, which lets
    // each one count from a fresh arena.
    void SetUp() override { platform::dos::resetMemory(ARENA_PARAGRAPHS * 16); }
};

// allocBlock rounds bytes up to whole paragraphs, so 16 gives 1 and 17 gives 2.
// allocBlockPlusParagraph takes the whole paragraphs and adds one, so 15 gives 1 but 16 gives 2.
// They part company at exact multiples of 16, zero included.
TEST_F(Blocks, SixteenBytesTakeOneParagraphInTheEditorAndTwoInTheRunner) {
    struct Case {
        platform::memory::BlockRef (*alloc)(uint32_t);
        uint32_t bytes;
        uint16_t paragraphs;
    };
    const Case cases[] = {
        {platform::memory::allocBlock, 16, 1},
        {platform::memory::allocBlock, 17, 2},
        {platform::memory::allocBlock, 0, 0},
        {platform::memory::allocBlockPlusParagraph, 16, 2},
        {platform::memory::allocBlockPlusParagraph, 15, 1},
        {platform::memory::allocBlockPlusParagraph, 0, 1},
    };
    for (const Case& c : cases) {
        const platform::memory::BlockRef ref = c.alloc(c.bytes);
        // A request for 0 bytes through allocBlock must still give a real block, one of no
        // paragraphs, and not NO_BLOCK.
        ASSERT_TRUE(platform::memory::isBlock(ref)) << c.bytes << " bytes";
        EXPECT_EQ(ref.offset, 0);
        EXPECT_EQ(platform::dos::blockParagraphs(ref.segment), c.paragraphs) << c.bytes << " bytes";
        // The size reported is the rounded one: 17 bytes asked for read back as 32.
        EXPECT_EQ(platform::memory::blockBytes(ref), c.paragraphs * 16u);
        platform::memory::freeBlock(ref);
    }
}

TEST_F(Blocks, FigureAfterAnAllocationIsTheLargestBlockStillFree) {
    platform::memory::probeFreeMemory();
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
    const platform::memory::BlockRef a = platform::memory::allocBlock(100 * 16);
    // 999 - 101 = 898 paragraphs: a block costs its own paragraphs plus one for its header.
    EXPECT_EQ(platform::memory::freeParagraphs(),
              ARENA_PARAGRAPHS - 1 - 101);  // block and its header
    const platform::memory::BlockRef b = platform::memory::allocBlock(200 * 16);
    platform::memory::freeBlock(a);  // a hole of 100 paragraphs before b; the tail is larger
    // 898 - 201 = 697. The figure is the largest single block, not the sum of free ones, so the
    // hole left by a does not raise it.
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1 - 101 - 201);
    platform::memory::freeBlockWithoutProbe(b);  // this free leaves the figure alone
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1 - 101 - 201);
    // Only this probe brings the figure up to date after b was freed. To reach 999 again, the two
    // freed blocks and the tail must count as one block.
    platform::memory::probeFreeMemory();
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
}

TEST_F(Blocks, ProbeKeepsNoBlockAndAFailedRequestReportsTheLargestBlock) {
    for (int i = 0; i < 3; ++i) platform::memory::probeFreeMemory();
    // 999 paragraphs are all that one block can have once its header is taken, so this request
    // leaves nothing free.
    const platform::memory::BlockRef whole =
        platform::memory::allocBlock((ARENA_PARAGRAPHS - 1) * 16);
    ASSERT_TRUE(platform::memory::isBlock(whole));
    EXPECT_EQ(platform::memory::freeParagraphs(), 0);
    platform::memory::freeBlock(whole);
    // The same byte count through the other allocator needs 999 + 1 paragraphs, one more than the
    // arena can give.
    const platform::memory::BlockRef tooBig =
        platform::memory::allocBlockPlusParagraph((ARENA_PARAGRAPHS - 1) * 16);
    EXPECT_EQ(tooBig, platform::memory::NO_BLOCK);
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
    EXPECT_EQ(platform::memory::blockAddress(tooBig), nullptr);
    EXPECT_EQ(platform::memory::blockBytes(tooBig), 0u);
    platform::memory::freeBlock(platform::memory::NO_BLOCK);  // nothing to release
}

TEST_F(Blocks, CountsBeyondSixteenBitsOfParagraphsAreRefusedNotCutShort) {
    // Cut to 16 bits, 0x100000 bytes (0x10000 paragraphs) would become a block of 0 paragraphs and
    // 0x10000F one of 1. Rounding 0xFFFFFFFF up in 32 bits would wrap round to almost nothing.
    for (uint32_t bytes : {0x100000u, 0xFFFFFFFFu, 0x10000Fu})
        EXPECT_EQ(platform::memory::allocBlock(bytes), platform::memory::NO_BLOCK) << bytes;
    // 0xFFFF0 bytes are 0xFFFF paragraphs, which still fit in 16 bits; the extra paragraph is what
    // overflows.
    EXPECT_EQ(platform::memory::allocBlockPlusParagraph(0xFFFF0), platform::memory::NO_BLOCK);
    EXPECT_EQ(platform::memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
}

TEST_F(Blocks, BlockBytesAreWritableThroughTheirAddress) {
    const platform::memory::BlockRef a = platform::memory::allocBlock(32);
    const platform::memory::BlockRef b = platform::memory::allocBlock(32);
    std::fill_n(platform::memory::blockAddress(a), 32, 0xAA);
    std::fill_n(platform::memory::blockAddress(b), 32, 0x55);
    // Read after b has been filled: if the blocks overlapped here, a's last byte would be 0x55.
    EXPECT_EQ(platform::memory::blockAddress(a)[31], 0xAA);
    EXPECT_NE(platform::memory::blockAddress(a), platform::memory::blockAddress(b));
    platform::memory::freeBlock(a);
    platform::memory::freeBlock(b);
}

}  // namespace
