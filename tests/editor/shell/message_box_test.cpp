// Message boxes leave room between their text and their right border, as on the left:
// lines that end in a glyph drawn to its full width (the colons of the library's
// messages) keep clear of the border.
#include "editor/shell/message_box.h"

#include <gtest/gtest.h>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/graphics_fixture.h"

namespace tests_editor_shell {
namespace {

constexpr int WHITE_TEXT = 15;

using MessageBoxRoom = EditorGraphics;

TEST_F(MessageBoxRoom, TheLastGlyphKeepsClearOfTheRightBorder) {
    const char* const noCopy[] = {"Рядом с библиотекой нельзя создать файл:"_cp866,
                                  "  библиотека не изменена"_cp866, nullptr};
    const char* const unconfirmed[] = {"Диск не подтвердил запись:"_cp866,
                                       "  библиотека изменена"_cp866, nullptr};
    for (const char* const* lines : {noCopy, unconfirmed}) {
        SCOPED_TRACE(lines[0]);
        editor::shell::Menu& box = editor::shell::openMessageBox(ui, lines);
        ASSERT_GT(box.count, 0);
        EXPECT_GT(pixels(WHITE_TEXT, box.x1, box.y1, box.x2, box.y2), 200) << "the text is there";
        // The border is at x2 - 1; the text ends at least 4 pixels before it.
        EXPECT_EQ(pixels(WHITE_TEXT, box.x2 - 5, box.y1, box.x2, box.y2), 0);
        // As far in from the left border as from the right one.
        EXPECT_EQ(pixels(WHITE_TEXT, box.x1, box.y1, box.x1 + 4, box.y2), 0);
        editor::shell::closeMenu(ui, box);
    }
}

}  // namespace
}  // namespace tests_editor_shell
