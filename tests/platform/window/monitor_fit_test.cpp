#include "platform/window/monitor_fit.h"

#include <gtest/gtest.h>

namespace platform::window {
namespace {

TEST(FitMonitor, CentresTheLargestFourByThreeRectangle) {
    struct Case {
        int width, height;
        SDL_Rect want;
    };
    const Case cases[] = {
        {1280, 960, {0, 0, 1280, 960}},   // exactly 4:3
        {1000, 600, {100, 0, 800, 600}},  // wide: bars left and right
        {800, 800, {0, 100, 800, 600}},   // tall: bars above and below
        {1921, 1080, {240, 0, 1440, 1080}},
        {641, 480, {0, 0, 640, 480}},  // half a pixel of bar rounds down
    };
    for (const Case& c : cases) {
        SDL_Rect got = fitMonitor(c.width, c.height);
        EXPECT_EQ(got.x, c.want.x) << c.width << " x " << c.height;
        EXPECT_EQ(got.y, c.want.y) << c.width << " x " << c.height;
        EXPECT_EQ(got.w, c.want.w) << c.width << " x " << c.height;
        EXPECT_EQ(got.h, c.want.h) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace platform::window
