// The Text submenu through key scripts: where new lines go, fitting to the right edge,
// moving with the slant and colour keys, and choosing a line.
#include <gtest/gtest.h>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;
using tests_editor_shell::GREEN;

constexpr uint16_t SLANT = 0x1000;

EditorRun runText(const std::string& steps) {
    return tests_editor_shell::runEditor(
        tests_editor_shell::newFolder(),
        openSubmenu(BAR_TEXT) + steps + saveFramelessAndQuit(BAR_TEXT));
}

TEST(TextTools, TheFirstLineStartsAtTheOriginInGreenAndTheNextOnTopOfIt) {
    // Two lines added one after the other are both stored at (0, 0) in colour 2.
    const EditorRun r = runText(
        "key Enter\ntype Первая \nkey 0x00CE Enter\n"  // Добавить: "Первая ╬"
        "key Up Up Up Enter\ntype Вторая\nkey Enter\nsnap lines.png\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.lineCount, 2);
    EXPECT_EQ(lineText(saved, 0), "Первая ╬"_cp866);
    EXPECT_EQ(lineText(saved, 1), "Вторая"_cp866);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(saved.view.lines[i].x, 0);
        EXPECT_EQ(saved.view.lines[i].y, 0);
        EXPECT_EQ(saved.view.lines[i].colour, 2);
    }
    EXPECT_GT(tests_editor_shell::countColour(r.snap("lines.png"), GREEN, 0, 1, 9, 16), 10);
}

TEST(TextTools, ANewLineStartsInAColourThatReadsOnThePicturesPalette) {
    // A picture whose palette shows colour 2 (the first line's green) as dark blue on
    // black: the first line starts in another colour, one that reads, and the next line
    // takes that one's colour.
    const std::string folder = tests_editor_shell::newFolder();
    platform::gfx::Palette palette = platform::gfx::defaultPalette();
    palette.colors[2] = 1;
    tests_support::writeFile(folder + "/dark.pcx",
                             pcxFile(
                                 16, 8, [](int x, int) { return x; }, palette));
    const EditorRun r = tests_editor_shell::runEditor(
        folder, openSubmenu(BAR_PICT) + "key Enter\ntype dark\nkey Enter\nkey Enter\n" +
                    "key Esc Right Enter\n"  // Текст
                    "key Enter\ntype Видно\nkey Enter\n"
                    "key Up Up Up Enter\ntype Тоже\nkey Enter\n" +
                    saveFramelessAndQuit(BAR_TEXT));
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.palette.colors[2], 1) << "the picture's palette";
    ASSERT_EQ(saved.view.lineCount, 2);
    const int colour = saved.view.lines[0].colour;
    EXPECT_NE(colour, 2);
    // Light enough to read on black: one of the bright colours of the default set.
    EXPECT_GE(saved.view.palette.colors[colour] & 0x38, 0x08) << colour;
    EXPECT_EQ(saved.view.lines[1].colour, colour);
}

TEST(TextTools, ALineTakesPrintableCharactersOnly) {
    // Tab, Ctrl+Z, Ctrl+A and Ctrl+Backspace (0x7F) are refused with the bell.
    const EditorRun r =
        runText("key Enter\ntype a\nkey Tab 0x2C1A 0x1E01 0x0E7F\ntype б\nkey Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.lineCount, 1);
    EXPECT_EQ(lineText(saved, 0), "aб"_cp866);
    EXPECT_EQ(r.bells(), 4);
}

TEST(TextTools, ALongLineIsFittedToTheRightEdgeAndAnEmptyOneIsABlank) {
    // A 78-character line typed at x = 100 ends at x = 8; Enter on an empty field adds " ".
    std::string long78(39, 'W');
    for (int i = 0; i < 39; ++i) long78 += "Ж";
    const EditorRun r = runText(
        "key Enter\ntype Ц\nkey Enter\n"
        "key Enter\nkey Ctrl+PgDn Right Right Right Ctrl+PgUp Right Right Right Right Enter\n"
        "key Enter\ntype " +
        long78 +
        "\nkey Enter\n"
        "key Up Up Up Enter Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.lineCount, 3);
    EXPECT_EQ(saved.view.lines[0].x, 100);
    EXPECT_EQ(saved.view.lines[1].x, 8);
    EXPECT_EQ(lineText(saved, 1).size(), 78u);
    EXPECT_EQ(saved.view.lines[2].x, 8);
    EXPECT_EQ(lineText(saved, 2), " ");
}

TEST(TextTools, TabSlantsTheMovedLineXorErasesItsOldPlaceAndEscPutsItBack) {
    // Moved by (32, 32) and slanted, the line is stored slanted; a second move with Tab,
    // a colour key and a step, left with Esc, changes nothing.
    const EditorRun r = runText(
        "key Enter\ntype Наклон\nkey Enter\n"
        "key Enter\nkey Ctrl+PgDn Down Right\nsnap moved.png\nkey Tab\nsnap slanted.png\n"
        "key Enter\n"
        "key Down Down Down Enter\nkey Tab Space Right Esc\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.lineCount, 1);
    EXPECT_EQ(saved.view.lines[0].x, 32 | SLANT);
    EXPECT_EQ(saved.view.lines[0].y, 32);
    EXPECT_EQ(saved.view.lines[0].colour, 2);
    const tests_support::Image moved = r.snap("moved.png");
    const tests_support::Image slanted = r.snap("slanted.png");
    EXPECT_EQ(tests_editor_shell::countColour(moved, GREEN, 0, 1, 31, 31), 0)
        << "old place not erased";
    EXPECT_GT(tests_editor_shell::countColour(moved, GREEN, 32, 33, 32 + 48, 32 + 14), 20);
    // In 640 x 350 the glyphs are 14 rows high: rows 1 to 5 move 2 pixels, 10 to 14 none.
    EXPECT_FALSE(tests_editor_shell::sameRegion(moved, slanted, 32, 33, 32 + 50, 37));
    EXPECT_TRUE(tests_editor_shell::sameRegion(moved, slanted, 32, 42, 32 + 50, 46));
}

TEST(TextTools, SpaceLowersAndShiftSpaceRaisesTheColourOfTheMovedLine) {
    // From colour 2: two Spaces and five Shift+Spaces leave colour 5.
    const EditorRun r = runText(
        "key Enter\ntype Цвет\nkey Enter\n"
        "key Enter\nkey Space Space Shift+Space Shift+Space Shift+Space Shift+Space Shift+Space "
        "Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.lineCount, 1);
    EXPECT_EQ(saved.view.lines[0].colour, 5);
}

TEST(TextTools, SelectFlashesTheCandidateAndEscBringsTheSelectionBack) {
    // With two lines the candidate flashes alone; after stepping to the other line, Esc
    // keeps the old selection and Enter takes the candidate, as Стереть then shows.
    struct {
        const char* key;
        const char* left;  // the line Стереть leaves
    } const cases[] = {{"Esc", "Один"_cp866}, {"Enter", "Два"_cp866}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const EditorRun r = runText(
            "key Enter\ntype Один\nkey Enter\nkey Enter\nkey Ctrl+PgDn Down Down Enter\n"
            "key Enter\ntype Два\nkey Enter\nkey Enter\nkey Down Down Enter\n"
            "key Down Enter\nsnap flash1.png\nwait 0.2\nsnap flash2.png\n"
            "key Right " +
            std::string(c.key) + "\nkey Up Enter\n");
        const SavedTask saved = savedTaskOf(r);
        ASSERT_TRUE(saved.valid);
        ASSERT_EQ(saved.view.lineCount, 1);
        EXPECT_EQ(lineText(saved, 0), c.left);
        const tests_support::Image first = r.snap("flash1.png"), second = r.snap("flash2.png");
        EXPECT_FALSE(tests_editor_shell::sameRegion(first, second, 0, 129, 31, 142));
        EXPECT_TRUE(tests_editor_shell::sameRegion(first, second, 0, 65, 31, 78));
    }
}

}  // namespace
}  // namespace tests_editor_tools
