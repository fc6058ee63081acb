#pragma once
// The EGA/VGA display adapter: four 64 KiB planes at segment 0xA000 behind the
// graphics controller (ports 0x3CE/0x3CF) and the sequencer map mask (0x3C4/0x3C5),
// the latches, 16 palette registers and the DAC; plus the 80 x 25 text-mode cells.
// Leaves out the CRT controller, scrolling offsets and pages other than 0.
#include <cstdint>

namespace platform::vga {

constexpr uint32_t PLANE_SIZE = 0x10000;
constexpr int PLANES = 4;
constexpr int BYTES_PER_ROW = 80;
constexpr int WIDTH_PX = 640;
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;
constexpr int MAX_HEIGHT_PX = 480;
// What changed since the screen was last shown is kept per tile of 8 x 8 pixels: one
// byte of each plane over 8 scan lines, a text cell's upper or lower half.
constexpr int TILE_PX = 8;
constexpr int TILE_COLUMNS = WIDTH_PX / TILE_PX;
constexpr int TILE_ROWS = MAX_HEIGHT_PX / TILE_PX;

// Port numbers the programs write.
constexpr uint16_t SEQ_INDEX = 0x3C4;
constexpr uint16_t SEQ_DATA = 0x3C5;
constexpr uint16_t GC_INDEX = 0x3CE;
constexpr uint16_t GC_DATA = 0x3CF;

// Graphics controller registers (index at 0x3CE).
constexpr uint8_t GC_SET_RESET = 0;
constexpr uint8_t GC_ENABLE_SET_RESET = 1;
constexpr uint8_t GC_COLOR_COMPARE = 2;
constexpr uint8_t GC_DATA_ROTATE = 3;  // bits 0-2 rotate count, bits 3-4 function select
constexpr uint8_t GC_READ_MAP = 4;
constexpr uint8_t GC_MODE = 5;  // bits 0-1 write mode, bit 3 read mode
constexpr uint8_t GC_MISC = 6;
constexpr uint8_t GC_COLOR_DONT_CARE = 7;
constexpr uint8_t GC_BIT_MASK = 8;
// Sequencer register 2 is the map mask.
constexpr uint8_t SEQ_MAP_MASK = 2;

struct TextCell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
};

enum class Display : uint8_t { TEXT, GRAPHICS };

// Port output and input (index and data ports of the sequencer and graphics controller).
void outPort(uint16_t port, uint8_t value);
uint8_t inPort(uint16_t port);

// A CPU read of display memory at A000:offset: loads the four latches and returns
// the byte of the plane chosen by read map select (read mode 0) or the colour
// compare result (read mode 1). An offset past the planes reads 0xFF and loads nothing.
uint8_t readMemory(uint32_t offset);
// A CPU write of display memory at A000:offset through write modes 0, 1 and 2,
// rotate, function select, bit mask and map mask. An offset past the planes is dropped.
void writeMemory(uint32_t offset, uint8_t value);

// The raw bytes of one plane, for whole-screen work that bypasses the controller
// (clearing, loading a picture). Each call marks the whole screen changed, since the
// caller may write anywhere through the pointer.
uint8_t* plane(int index);
// The same bytes for a drawing library that marks what it writes with markChanged.
uint8_t* planeForDrawing(int index);
// Marks the tiles of plane bytes offset to offset + count - 1 changed.
void markChanged(uint32_t offset, uint32_t count);

// The controller's registers as last written, for code that must save and restore them.
uint8_t graphicsRegister(uint8_t index);
uint8_t sequencerRegister(uint8_t index);

// Resets the controller to its power-on state: write mode 0, function select replace,
// bit mask 0xFF, map mask 0x0F, no set/reset.
void resetController();

// Attribute controller palette: entry i (0-15) holds a 6-bit EGA colour (rgbRGB bits).
void setPaletteRegister(int index, uint8_t value);
uint8_t paletteRegister(int index);
// The 256-entry DAC, loaded with the standard 64 EGA colours at power-on; values 0-63 a component.
void setDacEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
uint32_t dacRgb(int index);  // 0x00RRGGBB scaled to 8 bits
// Loads the power-on palette registers and the 64 EGA colours into the DAC.
void resetPalette();

// What the monitor shows: text cells or the graphics planes of heightPx rows.
void setDisplay(Display display, int heightPx);
Display display();
int heightPx();  // 200, 350, 480 in graphics; 400 in text (8 x 16 cells)

// Text-mode cells and the hardware cursor.
const TextCell* textCells();  // TEXT_ROWS * TEXT_COLUMNS, row by row
// The same cells for writing those from row top, column left to row bottom, column right
// (both included), which are marked changed.
TextCell* changeTextCells(int top, int left, int bottom, int right);
// The text cursor is drawn as an underline of its cell; a row or column off the screen hides it.
void setTextCursor(int row, int column);
void textCursor(int* row, int* column);

// The tiles that changed since the last takeChanges: writes mark what they touch; the
// palette, the DAC and the display mark every tile.
struct TileChanges {
    bool any = false;
    bool tiles[TILE_ROWS][TILE_COLUMNS] = {};
};
// Whether any tile changed since the last takeChanges.
bool screenChanged();
// Copies the changes into *changes and starts counting anew.
void takeChanges(TileChanges* changes);

// Converts the screen to 0x00RRGGBB pixels, one per pixel of the mode (text: 640 x 400
// with the 8 x 16 font). pixels must hold WIDTH_PX * heightPx() values.
void renderRgb(uint32_t* pixels);
// Converts columns leftPx to rightPx - 1 (multiples of 8) of rows topPx to bottomPx - 1
// alone: pixel (x, y) goes to out[(y - topPx) * pitchPx + x - leftPx].
void renderRgbRect(int leftPx, int topPx, int rightPx, int bottomPx, uint32_t* out, int pitchPx);

}  // namespace platform::vga
