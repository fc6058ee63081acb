#pragma once
// The 16-colour graphics library on the emulated EGA/VGA adapter: modes, drawing,
// image save and restore, palette and text with the 8 x 8 bitmap font and the linked
// small stroked font. All drawing goes into the display planes, so it mixes freely
// with direct display writes. No viewport is ever set: clipping is to the screen.
#include <cstdint>

namespace platform::gfx {

// Drivers and modes.
constexpr int DETECT = 0;
constexpr int EGA = 3;
constexpr int VGA = 9;
constexpr int MODE_EGA_200 = 0;  // 640 x 200 (EGALO)
constexpr int MODE_EGA_350 = 1;  // 640 x 350 (EGAHI)
constexpr int MODE_VGA_480 = 2;  // 640 x 480 (VGAHI); also under the EGA driver

// Result codes.
constexpr int OK = 0;
constexpr int NO_INIT = -1;
constexpr int NOT_DETECTED = -2;
constexpr int FILE_NOT_FOUND = -3;
constexpr int INVALID_DRIVER = -4;
constexpr int NO_LOAD_MEMORY = -5;
constexpr int NO_SCAN_MEMORY = -6;
constexpr int NO_FLOOD_MEMORY = -7;
constexpr int FONT_NOT_FOUND = -8;
constexpr int NO_FONT_MEMORY = -9;
constexpr int INVALID_MODE = -10;
constexpr int ERROR = -11;
constexpr int IO_ERROR = -12;
constexpr int INVALID_FONT = -13;
constexpr int INVALID_FONT_NUMBER = -14;
constexpr int INVALID_VERSION = -18;

// Fill patterns.
constexpr int EMPTY_FILL = 0;
constexpr int SOLID_FILL = 1;
constexpr int LINE_FILL = 2;
constexpr int LTSLASH_FILL = 3;
constexpr int SLASH_FILL = 4;
constexpr int BKSLASH_FILL = 5;
constexpr int LTBKSLASH_FILL = 6;
constexpr int HATCH_FILL = 7;
constexpr int XHATCH_FILL = 8;
constexpr int INTERLEAVE_FILL = 9;
constexpr int WIDE_DOT_FILL = 10;
constexpr int CLOSE_DOT_FILL = 11;

// Line styles and widths.
constexpr int SOLID_LINE = 0;
constexpr int DOTTED_LINE = 1;
constexpr int CENTER_LINE = 2;
constexpr int DASHED_LINE = 3;
constexpr int USERBIT_LINE = 4;
constexpr int NORM_WIDTH = 1;
constexpr int THICK_WIDTH = 3;

// Write modes for lines and images.
constexpr int COPY_PUT = 0;
constexpr int XOR_PUT = 1;
constexpr int OR_PUT = 2;
constexpr int AND_PUT = 3;
constexpr int NOT_PUT = 4;

// Text.
constexpr int DEFAULT_FONT = 0;
constexpr int SMALL_FONT = 2;  // the linked small stroked font
constexpr int HORIZ_DIR = 0;
constexpr int USER_CHAR_SIZE = 0;
constexpr int LEFT_TEXT = 0;
constexpr int CENTER_TEXT = 1;
constexpr int RIGHT_TEXT = 2;
constexpr int BOTTOM_TEXT = 0;
constexpr int TOP_TEXT = 2;

constexpr uint16_t IMAGE_TOO_LARGE = 0xFFFF;

// The 17-byte palette record: size (16), then 16 signed 6-bit EGA colours.
struct Palette {
    uint8_t size;
    int8_t colors[16];
};
static_assert(sizeof(Palette) == 17);

struct TextSettings {
    int font;
    int direction;
    int charSize;
    int horizontal;
    int vertical;
};

// Linked driver and font: always succeed, returning their numbers (driver >= 0, font >= 1).
int registerDriver();
int registerSmallFont();

// Opens graphics: *driver EGA or VGA (DETECT chooses VGA, mode 2), *mode 0-2. Sets the
// mode, clears the screen, resets palette, colours, fill, line style, write mode and text
// settings. On failure result() tells why and *driver is set to the error code.
void open(int* driver, int* mode, const char* driverPath);
// The code of the last failure, reset to OK by reading it.
int result();
const char* errorMessage(int code);
// Back to the text mode in force before open, library closed.
void close();
// Back to that text mode, library still open (setMode returns to graphics).
void restoreTextMode();
// Sets another mode of the open driver, clearing the screen and resetting the settings;
// result() is NO_INIT when the library is closed, INVALID_MODE for a mode not 0-2.
void setMode(int mode);
int mode();

int maxX();
int maxY();
int maxColor();
void clear();  // whole screen to colour 0, current position to (0, 0)

void setColor(int colour);
int color();
void setFillStyle(int pattern, int colour);
void bar(int left, int top, int right, int bottom);  // in the fill style, no border
void rectangle(int left, int top, int right, int bottom);
void moveTo(int x, int y);
void lineRel(int dx, int dy);
void lineTo(int x, int y);
void line(int x1, int y1, int x2, int y2);
// The pattern's bit 15 is the first pixel of every line, the style starting anew at
// each line, rectangle side and relative line.
// THICK_WIDTH adds a pixel on either side across the line's main direction.
void setLineStyle(int style, uint16_t pattern, int thickness);
void setWriteMode(int mode);  // COPY_PUT or XOR_PUT, for lines
void putPixel(int x, int y, int colour);
int getPixel(int x, int y);
// Filled in the fill style, its edge in the current colour.
void fillEllipse(int x, int y, int radiusX, int radiusY);

// Bytes of the image of a rectangle (4-byte header, planes, 2-byte trailer), or
// IMAGE_TOO_LARGE when it would reach 64 KiB.
uint16_t imageSize(int left, int top, int right, int bottom);
// Writes imageSize() bytes in the planar image block layout; pixels off the screen are 0.
void getImage(int left, int top, int right, int bottom, void* image);
// Draws the block with its top-left corner at (left, top), clipped to the screen, in
// COPY_PUT, XOR_PUT, OR_PUT, AND_PUT or NOT_PUT. It reads as many bytes as the block's
// first two words describe: a block from a file must be checked against them first.
void putImage(int left, int top, const void* image, int op);

void getPalette(Palette* palette);
// Sets the first size entries (at most 16); an entry of -1 leaves its register as it is.
void setAllPalette(const Palette* palette);
const Palette& defaultPalette();

// font DEFAULT_FONT or SMALL_FONT (another number sets result() and changes nothing);
// charSize n draws either font at n times its natural size, USER_CHAR_SIZE the stroked
// font at the user scale (the bitmap font at 1).
void setTextStyle(int font, int direction, int charSize);
// The stroked font's user scale: multX / divX of its natural width, multY / divY of its
// natural height (an 8-pixel line).
void setUserCharSize(int multX, int divX, int multY, int divY);
int textHeight(const char* text);
int textWidth(const char* text);
// In the current colour; the text's left edge, middle or right edge at x and its top,
// middle or bottom row at y, as justified. Text ignores the line style and write mode.
void outTextXY(int x, int y, const char* text);
void setTextJustify(int horizontal, int vertical);  // defaults LEFT_TEXT, TOP_TEXT
void getTextSettings(TextSettings* settings);

}  // namespace platform::gfx
