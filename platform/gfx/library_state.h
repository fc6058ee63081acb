#pragma once
// The graphics library's one state record, shared by the files of the gfx unit only.
#include <cstdint>

#include "platform/gfx/graphics.h"

namespace platform::gfx {

constexpr int MAX_COLOUR = 15;
constexpr int SCREEN_WIDTH_PX = 640;

// What opening and setting a mode put back to their defaults.
struct Settings {
    int colour = MAX_COLOUR;
    int fillPattern = SOLID_FILL;
    int fillColour = MAX_COLOUR;
    uint16_t linePattern = 0xFFFF;  // bit 15 the first pixel of a line
    int lineStyle = SOLID_LINE;
    int thickness = NORM_WIDTH;
    int writeMode = COPY_PUT;
    int x = 0;  // the current position
    int y = 0;
    TextSettings text = {DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
    int multX = 1;  // the user scale of the stroked font
    int divX = 1;
    int multY = 1;
    int divY = 1;
};

struct Library {
    bool open = false;
    int driver = EGA;
    int mode = MODE_EGA_350;
    uint8_t textMode = 0x03;  // the video mode to go back to on close
    int result = OK;
    Settings settings;
};

extern Library library;

// Rows of the screen in the current mode.
int screenHeightPx();

}  // namespace platform::gfx
