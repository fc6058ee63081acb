// The start screen and the menu bar: arrows between submenus, what Esc and Enter put
// back, and a submenu that reopens on the item chosen last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/editor/shell/editor_scenario.h"

namespace tests_editor_shell {
namespace {

// The bounding box of the pixels in which two snapshots differ.
struct Box {
    int left = 10000;
    int top = 10000;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < 0; }
};

Box difference(const tests_support::Image& a, const tests_support::Image& b) {
    Box box;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

// Only the submenu's rows: above the hint bar, below the bar's own row.
Box submenuOf(const tests_support::Image& bar, const tests_support::Image& open) {
    tests_support::Image a = bar;
    tests_support::Image b = open;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (y < 24 || y > a.height - 30) b.pixels[y * b.width + x] = a.at(x, y);
    return difference(a, b);
}

TEST(StartScreen, TitleSubtitleAndBarAsTheFixtureShowsAndQuitAsksNothing) {
    // Nothing unsaved: Esc on the bar ends the editor with 255 at once.
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder, "snap start.png\nkey Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    const tests_support::Image start = r.snap("start.png");
    ASSERT_EQ(start.width, 640);
    ASSERT_EQ(start.height, 350);
    const tests_support::Image fixture =
        tests_support::readPng(std::filesystem::path(__FILE__).parent_path().string() +
                               "/../../data/editor/start_screen.png");
    ASSERT_EQ(fixture.width, 640) << "fixture missing";
    EXPECT_TRUE(sameRegion(start, fixture, 0, 0, 639, 349));
    // The white title lies over its shadow; the subtitle is light green.
    EXPECT_GT(countColour(start, WHITE, 0, 60, 639, 180), 500);
    EXPECT_GT(countColour(start, LIGHT_GREEN, 20, 180, 639, 300), 200);
    EXPECT_GT(countColour(start, BLUE, 10, 0, 400, 20), 1000);
}

TEST(MenuBar, ArrowsHandOverBetweenSubmenusAndNeverOpenQuit) {
    // Left from Задача opens Рамки, Right from Рамки opens Задача again.
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder,
                                  "snap bar.png\nkey Enter\nsnap file.png\n"
                                  "key Left\nsnap answ.png\nkey Right\nsnap back.png\n"
                                  "key Right Right\nsnap text.png\n"
                                  "key Esc\nsnap closed.png\nkey Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    const tests_support::Image bar = r.snap("bar.png");
    const Box file = submenuOf(bar, r.snap("file.png"));
    const Box answ = submenuOf(bar, r.snap("answ.png"));
    const Box text = submenuOf(bar, r.snap("text.png"));
    ASSERT_FALSE(file.empty());
    ASSERT_FALSE(answ.empty());
    EXPECT_LT(file.left, text.left);
    EXPECT_LT(text.left, answ.left);
    EXPECT_TRUE(sameRegion(r.snap("back.png"), r.snap("file.png"), 0, 0, 639, 349));
    // Esc in a submenu and then on the bar: what lay under both is back.
    EXPECT_TRUE(sameRegion(r.snap("closed.png"), bar, 0, 24, 639, 349 - 30));
}

TEST(MenuBar, EscRestoresTheSubmenuAndEnterOnlyTheHintBar) {
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder,
                                  "snap bar.png\nkey Enter\nsnap file.png\n"
                                  "key Esc\nsnap bar-again.png\n"
                                  "key Enter Down Enter\nsnap prompt.png\n"
                                  "key Esc Esc Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(sameRegion(r.snap("bar-again.png"), r.snap("bar.png"), 0, 0, 639, 349));
    const tests_support::Image prompt = r.snap("prompt.png");
    const Box file = submenuOf(r.snap("bar.png"), r.snap("file.png"));
    // The File menu stays (its top rows above the input box), the hint bar is gone.
    EXPECT_GT(countColour(prompt, BLUE, file.left, file.top, file.right, file.top + 15), 100);
    EXPECT_EQ(countColour(prompt, BLUE, 0, 330, 639, 349), 0);
}

TEST(MenuBar, DownOpensTheItemAndASubmenuReopensOnItsLastItem) {
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder,
                                  "key Down\nkey Down Down\nsnap third.png\nkey Esc\n"
                                  "key Down\nsnap reopened.png\nkey Esc Esc\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(sameRegion(r.snap("third.png"), r.snap("reopened.png"), 0, 0, 639, 349));
}

}  // namespace
}  // namespace tests_editor_shell
