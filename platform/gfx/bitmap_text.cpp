// The default font: the 8 x 8 CP866 glyphs of the video BIOS, each pixel drawn as a
// square of magnification pixels; the pixels between glyph pixels keep the screen.
#include <cstring>

#include "platform/fonts/rom_fonts.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/text_fonts.h"

namespace platform::gfx {

namespace {

constexpr int GLYPH_PX = 8;

void drawGlyph(const platform::gfx::Planes& planes, int left, int top, uint8_t code, int size,
               int colour) {
    const uint8_t* rows = platform::fonts::ROM_8X8 + code * GLYPH_PX;
    for (int row = 0; row < GLYPH_PX; ++row) {
        for (int column = 0; column < GLYPH_PX; ++column) {
            if (!((rows[row] >> (7 - column)) & 1)) continue;
            int x = left + column * size, y = top + row * size;
            for (int dy = 0; dy < size; ++dy) {
                platform::gfx::fillSpan(planes, y + dy, x, x + size - 1, 0xFF, colour);
            }
        }
    }
}

}  // namespace

int bitmapWidth(const char* text, int magnification) {
    return GLYPH_PX * magnification * static_cast<int>(std::strlen(text));
}

int bitmapHeight(int magnification) {
    return GLYPH_PX * magnification;
}

void drawBitmap(int left, int top, const char* text, int magnification, int colour) {
    platform::gfx::Planes planes = platform::gfx::planes();
    for (int i = 0; text[i] != '\0'; ++i) {
        int x = left + i * GLYPH_PX * magnification;
        drawGlyph(planes, x, top, static_cast<uint8_t>(text[i]), magnification, colour);
    }
}

}  // namespace platform::gfx
