// The nudge keys: moves by the step within the nudge range, the step sizes, and the
// pen colour of the Space keys.
#include "editor/tools/nudge.h"

#include <gtest/gtest.h>

#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"

namespace editor::tools {
namespace {

// One key press from the pair (a, b) with step in force. The want fields hold all three values
// afterwards, so a key that must do nothing repeats its inputs.
struct NudgeCase {
    const char* what;
    int16_t a, b, step;
    uint16_t key;
    int16_t wantA, wantB, wantStep;
};

// Both ends of the range count, and a move that would leave it is dropped, not clamped: right by
// 32 from 630 would give 662, so a stays 630, while by 8 it reaches 638. A diagonal key moves both
// coordinates or neither: home from (5, 0) would take b to -1, so a keeps its 5 too.
const NudgeCase CASES[] = {
    {"right at the far corner", 640, 350, 1, platform::bios::KEY_RIGHT, 640, 350, 1},
    {"down at the far corner", 640, 350, 1, platform::bios::KEY_DOWN, 640, 350, 1},
    {"left at the origin", 0, 0, 1, platform::bios::KEY_LEFT, 0, 0, 1},
    {"up at the origin", 0, 0, 1, platform::bios::KEY_UP, 0, 0, 1},
    {"home at (5, 0) as a whole", 5, 0, 1, platform::bios::KEY_HOME, 5, 0, 1},
    {"right by 32 from 630", 630, 10, 32, platform::bios::KEY_RIGHT, 630, 10, 32},
    {"right by 8 from 630", 630, 10, 8, platform::bios::KEY_RIGHT, 638, 10, 8},
    {"page up", 10, 10, 4, platform::bios::KEY_PGUP, 14, 6, 4},
    {"end", 10, 10, 4, platform::bios::KEY_END, 6, 14, 4},
    {"page down", 10, 10, 4, platform::bios::KEY_PGDN, 14, 14, 4},
    {"home", 10, 10, 4, platform::bios::KEY_HOME, 6, 6, 4},
    {"keypad 4 with NumLock is no move", 10, 10, 1, 0x4B34, 10, 10, 1},
    {"grey + from 32", 1, 1, 32, platform::bios::KEY_GREY_PLUS, 1, 1, 64},
    {"grey + at 64", 1, 1, 64, platform::bios::KEY_GREY_PLUS, 1, 1, 64},
    {"grey - from 64", 1, 1, 64, platform::bios::KEY_GREY_MINUS, 1, 1, 32},
    {"grey - at 1", 1, 1, 1, platform::bios::KEY_GREY_MINUS, 1, 1, 1},
    {"grey * from 64", 1, 1, 64, platform::bios::KEY_GREY_STAR, 1, 1, 1},
    {"grey * from 1", 1, 1, 1, platform::bios::KEY_GREY_STAR, 1, 1, 32},
    {"ctrl page up", 1, 1, 16, platform::bios::KEY_CTRL_PGUP, 1, 1, 1},
    {"ctrl page down", 1, 1, 2, platform::bios::KEY_CTRL_PGDN, 1, 1, 32},
    {"a pair outside the range stays", 700, 400, 1, platform::bios::KEY_LEFT, 700, 400, 1},
};

class Nudge : public ::testing::Test {
   protected:
    editor::task::Editor session;  // EGA 640 x 350, step 1
    // Bound to the field inside session, so session must stay declared first. gtest builds a new
    // fixture for each test, so a changed step does not carry over.
    int16_t& stepSize = session.tools.stepSize;
};

TEST_F(Nudge, KeysMoveWithinTheRangeAndSetTheStep) {
    for (const NudgeCase& c : CASES) {
        SCOPED_TRACE(c.what);
        int16_t a = c.a, b = c.b;
        // The cases share one session and some change its step, so it is set before each press.
        stepSize = c.step;
        applyNudgeKey(session, c.key, 0, a, b);
        EXPECT_EQ(a, c.wantA);
        EXPECT_EQ(b, c.wantB);
        EXPECT_EQ(stepSize, c.wantStep);
    }
}

TEST_F(Nudge, GreyPlusFromOneReaches64InSixPresses) {
    int16_t a = 0, b = 0;
    for (int press = 1; press <= 7; ++press) {
        applyNudgeKey(session, platform::bios::KEY_GREY_PLUS, 0, a, b);
        // Doubling gives 2 after the first press and 64 after the sixth; the seventh must stay at
        // 64, where the shift would give 128.
        EXPECT_EQ(stepSize, press < 6 ? 1 << press : 64) << press;
    }
}

TEST_F(Nudge, TheVgaModeReachesRow480) {
    session.graphMode = platform::gfx::MODE_VGA_480;
    int16_t a = 0, b = 350;
    applyNudgeKey(session, platform::bios::KEY_DOWN, 0, a, b);
    EXPECT_EQ(b, 351);
    b = 480;
    applyNudgeKey(session, platform::bios::KEY_DOWN, 0, a, b);
    EXPECT_EQ(b, 480);
}

// Any of the four named shift flags turns the step upward, so 3 becomes 4; flag 0x10 does not
// count, and 3 becomes 2. The pair (a, b) must come through untouched.
TEST_F(Nudge, SpaceStepsThePenColourDownAndShiftedUpWrapping) {
    struct {
        int16_t from;
        uint8_t shift;
        int16_t want;
    } const cases[] = {{0, 0, 15},
                       {5, 0, 4},
                       {15, platform::bios::SHIFT_LEFT, 0},
                       {3, platform::bios::SHIFT_RIGHT, 4},
                       {3, platform::bios::SHIFT_CTRL, 4},
                       {3, platform::bios::SHIFT_ALT, 4},
                       {3, 0x10, 2}};
    for (const auto& c : cases) {
        session.tools.penColour = c.from;
        int16_t a = 7, b = 9;
        applyNudgeKey(session, platform::bios::KEY_SPACE, c.shift, a, b);
        EXPECT_EQ(session.tools.penColour, c.want) << c.from << " shift " << int(c.shift);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, 9);
    }
}

}  // namespace
}  // namespace editor::tools
