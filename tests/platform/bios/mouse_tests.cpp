// The mouse service: presses and releases of each button counted until the program
// asks, with the place of the last one; the buttons held; the pointer kept on the
// screen of the present mode.
#include <gtest/gtest.h>

#include "platform/bios/mouse.h"
#include "platform/vga/vga.h"

namespace {

using platform::bios::MOUSE_LEFT;
using platform::bios::MOUSE_RIGHT;

// Plays the hardware's part with moveMouse and setMouseButton, then asks as a program would
// through mousePresses, mouseReleases and mouseStatus. The counts and the pointer live in the
// service and outlast a test, so SetUp resets them. It sets a 350-row screen first, since the
// pointer's limits follow the display.
class MouseTest : public testing::Test {
   protected:
    void SetUp() override {
        platform::vga::setDisplay(platform::vga::Display::GRAPHICS, 350);
        platform::bios::resetMouse();
    }
    // The move comes first because a press is recorded at the pointer's present place. The release
    // follows at the same place, so one click adds one to each count.
    void click(int button, int x, int y) {
        platform::bios::moveMouse(x, y);
        platform::bios::setMouseButton(button, true);
        platform::bios::setMouseButton(button, false);
    }
};

TEST_F(MouseTest, PressesAreCountedUntilAskedAndKeepTheLastPlace) {
    click(MOUSE_LEFT, 10, 20);
    click(MOUSE_LEFT, 30, 40);
    click(MOUSE_RIGHT, 50, 60);
    const platform::bios::MouseClicks left = platform::bios::mousePresses(MOUSE_LEFT);
    EXPECT_EQ(left.count, 2);
    EXPECT_EQ(left.x, 30);
    EXPECT_EQ(left.y, 40);
    EXPECT_EQ(platform::bios::mousePresses(MOUSE_LEFT).count, 0) << "asking takes the count";
    EXPECT_EQ(platform::bios::mouseReleases(MOUSE_LEFT).count, 2) << "releases apart";
    const platform::bios::MouseClicks right = platform::bios::mousePresses(MOUSE_RIGHT);
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(right.x, 50);
}

TEST_F(MouseTest, AButtonHeldIsPressedOnceAndTheStatusShowsIt) {
    platform::bios::moveMouse(100, 200);
    platform::bios::setMouseButton(MOUSE_RIGHT, true);
    // A press is a change from up to down, so this call must not add to the count.
    platform::bios::setMouseButton(MOUSE_RIGHT, true);  // a repeat of the same state
    platform::bios::moveMouse(120, 210);
    const platform::bios::MouseStatus held = platform::bios::mouseStatus();
    EXPECT_EQ(held.buttons, 0x02);
    EXPECT_EQ(held.x, 120);
    EXPECT_EQ(held.y, 210);
    EXPECT_EQ(platform::bios::mousePresses(MOUSE_RIGHT).count, 1);
    EXPECT_EQ(platform::bios::mouseReleases(MOUSE_RIGHT).count, 0);
}

TEST_F(MouseTest, ThePointerStaysOnTheScreenOfThePresentMode) {
    struct Case {
        int heightPx, x, y, wantX, wantY;
    };
    // Each coordinate is limited by itself: 700, 400 on 350 rows gives 639, 349, while 320, 250 on
    // 200 rows keeps its x and gives 320, 199. The corner 639, 479 is still inside on 480 rows.
    for (const Case& c : {Case{350, -5, -5, 0, 0}, Case{350, 700, 400, 639, 349},
                          Case{200, 320, 250, 320, 199}, Case{480, 639, 479, 639, 479}}) {
        platform::vga::setDisplay(platform::vga::Display::GRAPHICS, c.heightPx);
        platform::bios::moveMouse(c.x, c.y);
        const platform::bios::MouseStatus at = platform::bios::mouseStatus();
        EXPECT_EQ(at.x, c.wantX) << c.heightPx << " rows, " << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.wantY) << c.heightPx << " rows, " << c.x << "," << c.y;
    }
}

}  // namespace
