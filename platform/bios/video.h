#pragma once
// The video BIOS (interrupt 0x10): mode set, window scroll, cursor, teletype
// output, and the graphics character table of interrupt vector 0x43.
// Leaves out pages, the attribute-controller calls and character generator loading.
#include <cstdint>

namespace platform::bios {

constexpr uint8_t MODE_TEXT = 0x03;     // 80 x 25 colour text
constexpr uint8_t MODE_EGA_200 = 0x0E;  // 640 x 200 16 colours
constexpr uint8_t MODE_EGA_350 = 0x10;  // 640 x 350 16 colours
constexpr uint8_t MODE_VGA_480 = 0x12;  // 640 x 480 16 colours

// Function 0: sets the mode, clears the screen, loads the default palette and the
// character table of the mode (8 x 8 for 640 x 200, 8 x 14, 8 x 16).
void setVideoMode(uint8_t mode);
uint8_t videoMode();

// Function 6: scrolls the window up by lines (0 blanks it) filling with attribute.
void scrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
              uint8_t right);
// Function 2 and 3 for page 0.
void setCursor(uint8_t row, uint8_t column);
void cursor(uint8_t* row, uint8_t* column);
// Function 0x0E: writes a character at the cursor and advances; CR, LF, BS and BEL
// act as controls (BEL sounds the bell); the screen scrolls at its bottom. In a
// graphics mode the text screen is kept as it was last shown, and written to.
void teletype(uint8_t character);
// The bell of the teletype: one beep.
void bell();

// Interrupt vector 0x43: the graphics character table of the current mode,
// 256 glyphs of charHeight() bytes each, bit 7 the leftmost pixel.
const uint8_t* characterTable();
uint8_t charHeight();

}  // namespace platform::bios
