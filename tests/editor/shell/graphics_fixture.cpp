#include "tests/editor/shell/graphics_fixture.h"

#include "platform/bios/keyboard.h"
#include "platform/dos/arena.h"
#include "platform/gfx/graphics.h"

namespace editortest {

void EditorGraphics::SetUp() {
    dos::resetMemory(0xFFFF0);
    bios::resetKeyboard();
    int driver = gfx::EGA;
    int mode = gfx::MODE_EGA_350;
    gfx::open(&driver, &mode, "");
    ASSERT_EQ(gfx::result(), gfx::OK);
    text::setDisplayMetrics(ui.style, mode);
    ui.style.smallFontId = static_cast<int16_t>(gfx::registerSmallFont());
    menu::layoutAllMenus(ui);
}

void EditorGraphics::typeAhead(std::initializer_list<uint16_t> keys) {
    for (uint16_t key : keys) bios::storeKey(key);
}

int EditorGraphics::pixels(int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (gfx::getPixel(x, y) == colour) ++count;
    return count;
}

}  // namespace editortest
