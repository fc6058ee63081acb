/*
 * Resets the emulated machine before each test and gives tests a way to queue keys and count
 * pixels on the emulated screen.
 */
#include "tests/editor/shell/graphics_fixture.h"

#include "platform/bios/keyboard.h"
#include "platform/dos/arena.h"
#include "platform/gfx/graphics.h"

namespace tests_editor_shell {

void EditorGraphics::SetUp() {
    platform::dos::resetMemory(0xFFFF0);
    platform::bios::resetKeyboard();
    int driver = platform::gfx::EGA;
    int mode = platform::gfx::MODE_EGA_350;
    platform::gfx::open(&driver, &mode, "");
    // Without an open EGA screen the rest of the set-up has no meaning, so it stops here.
    ASSERT_EQ(platform::gfx::result(), platform::gfx::OK);
    editor::shell::setDisplayMetrics(ui.style, mode);
    ui.style.smallFontId = static_cast<int16_t>(platform::gfx::registerSmallFont());
    // Layout comes last, once ui.style holds the display metrics and the small font's id.
    editor::shell::layoutAllMenus(ui);
}

void EditorGraphics::typeAhead(std::initializer_list<uint16_t> keys) {
    for (uint16_t key : keys) platform::bios::storeKey(key);
}

int EditorGraphics::pixels(int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (platform::gfx::getPixel(x, y) == colour) ++count;
    return count;
}

}  // namespace tests_editor_shell
