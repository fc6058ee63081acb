// Stepping through candidates: back with Left and Up, on with every other key.
#include "editor/tools/stepping.h"

#include <gtest/gtest.h>

#include "platform/bios/keyboard.h"

namespace editor::tools {
namespace {

TEST(Stepping, LeftAndUpGoBackEveryOtherKeyOnWrappingAround) {
    EXPECT_EQ(stepCandidate(0, 3, platform::bios::KEY_LEFT), 2);
    EXPECT_EQ(stepCandidate(2, 3, platform::bios::KEY_UP), 1);
    EXPECT_EQ(stepCandidate(2, 3, platform::bios::KEY_RIGHT), 0);
    EXPECT_EQ(stepCandidate(0, 3, platform::bios::KEY_DOWN), 1);
    EXPECT_EQ(stepCandidate(1, 3, platform::bios::KEY_SPACE), 2);
}

}  // namespace
}  // namespace editor::tools
