// The memory accounting: paragraphs taken by each program's allocation, and the
// free-memory figure after every call.
#include "platform/memory/blocks.h"

#include <gtest/gtest.h>

#include "platform/dos/arena.h"

namespace {

constexpr uint16_t ARENA_PARAGRAPHS = 1000;  // one of them is the first block's header

class Blocks : public ::testing::Test {
   protected:
    void SetUp() override { dos::resetMemory(ARENA_PARAGRAPHS * 16); }
};

TEST_F(Blocks, SixteenBytesTakeOneParagraphInTheEditorAndTwoInTheRunner) {
    struct Case {
        memory::BlockRef (*alloc)(uint32_t);
        uint32_t bytes;
        uint16_t paragraphs;
    };
    const Case cases[] = {
        {memory::allocBlock, 16, 1},
        {memory::allocBlock, 17, 2},
        {memory::allocBlock, 0, 0},
        {memory::allocBlockPlusParagraph, 16, 2},
        {memory::allocBlockPlusParagraph, 15, 1},
        {memory::allocBlockPlusParagraph, 0, 1},
    };
    for (const Case& c : cases) {
        const memory::BlockRef ref = c.alloc(c.bytes);
        ASSERT_TRUE(memory::isBlock(ref)) << c.bytes << " bytes";
        EXPECT_EQ(ref.offset, 0);
        EXPECT_EQ(dos::blockParagraphs(ref.segment), c.paragraphs) << c.bytes << " bytes";
        EXPECT_EQ(memory::blockBytes(ref), c.paragraphs * 16u);
        memory::freeBlock(ref);
    }
}

TEST_F(Blocks, FigureAfterAnAllocationIsTheLargestBlockStillFree) {
    memory::probeFreeMemory();
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
    const memory::BlockRef a = memory::allocBlock(100 * 16);
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1 - 101);  // block and its header
    const memory::BlockRef b = memory::allocBlock(200 * 16);
    memory::freeBlock(a);  // a hole of 100 paragraphs before b; the tail is larger
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1 - 101 - 201);
    memory::freeBlockWithoutProbe(b);  // this free leaves the figure alone
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1 - 101 - 201);
    memory::probeFreeMemory();
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
}

TEST_F(Blocks, ProbeKeepsNoBlockAndAFailedRequestReportsTheLargestBlock) {
    for (int i = 0; i < 3; ++i) memory::probeFreeMemory();
    const memory::BlockRef whole = memory::allocBlock((ARENA_PARAGRAPHS - 1) * 16);
    ASSERT_TRUE(memory::isBlock(whole));
    EXPECT_EQ(memory::freeParagraphs(), 0);
    memory::freeBlock(whole);
    const memory::BlockRef tooBig = memory::allocBlockPlusParagraph((ARENA_PARAGRAPHS - 1) * 16);
    EXPECT_EQ(tooBig, memory::NO_BLOCK);
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
    EXPECT_EQ(memory::blockAddress(tooBig), nullptr);
    EXPECT_EQ(memory::blockBytes(tooBig), 0u);
    memory::freeBlock(memory::NO_BLOCK);  // nothing to release
}

TEST_F(Blocks, CountsBeyondSixteenBitsOfParagraphsAreRefusedNotCutShort) {
    for (uint32_t bytes : {0x100000u, 0xFFFFFFFFu, 0x10000Fu})
        EXPECT_EQ(memory::allocBlock(bytes), memory::NO_BLOCK) << bytes;
    EXPECT_EQ(memory::allocBlockPlusParagraph(0xFFFF0), memory::NO_BLOCK);
    EXPECT_EQ(memory::freeParagraphs(), ARENA_PARAGRAPHS - 1);
}

TEST_F(Blocks, BlockBytesAreWritableThroughTheirAddress) {
    const memory::BlockRef a = memory::allocBlock(32);
    const memory::BlockRef b = memory::allocBlock(32);
    std::fill_n(memory::blockAddress(a), 32, 0xAA);
    std::fill_n(memory::blockAddress(b), 32, 0x55);
    EXPECT_EQ(memory::blockAddress(a)[31], 0xAA);
    EXPECT_NE(memory::blockAddress(a), memory::blockAddress(b));
    memory::freeBlock(a);
    memory::freeBlock(b);
}

}  // namespace
