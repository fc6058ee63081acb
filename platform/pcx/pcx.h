#pragma once
// The PCX decoding kit: reads ZSoft PCX files (run-length encoded scan lines of one bit
// per pixel in one to four bit planes: 2, 4, 8 or 16 colours) straight onto display
// page 0, and turns their 16-colour map into a palette. Leaves out 256-colour images.
#include <cstdint>

namespace platform::pcx {

// Display types the kit decodes for, all 640 pixels wide with 16 colours.
constexpr int DISPLAY_EGA_200 = 3;
constexpr int DISPLAY_EGA_350 = 5;
constexpr int DISPLAY_VGA_480 = 7;

// Results: 0 success, a negative code for each way of failing.
constexpr int16_t OK = 0;
constexpr int16_t NO_DISPLAY = -1;   // display type not one of the three
constexpr int16_t OPEN_FAILED = -2;  // the file cannot be opened
constexpr int16_t READ_FAILED = -3;  // fewer bytes than the header or map needs
constexpr int16_t NOT_PCX = -4;      // the first byte is not 10
constexpr int16_t BAD_FORMAT = -5;   // not 1 to 4 planes of one bit per pixel
constexpr int16_t BAD_PLACE = -6;    // a page other than 0, or a corner off the screen

constexpr int HEADER_BYTES = 128;
constexpr int MAP_BYTES = 48;  // 16 RGB triples, 8 bits a component
constexpr int PALETTE_BUFFER_BYTES = 48;
constexpr uint8_t MANUFACTURER = 10;
constexpr int MAX_EXTENT = 0x7FFF;  // largest max - min: sizes fit 16-bit signed fields

// Header offsets.
constexpr int AT_BITS_PER_PIXEL = 3;
constexpr int AT_X_MIN = 4;
constexpr int AT_Y_MIN = 6;
constexpr int AT_X_MAX = 8;
constexpr int AT_Y_MAX = 10;
constexpr int AT_COLOUR_MAP = 16;
constexpr int AT_PLANES = 65;
constexpr int AT_BYTES_PER_LINE = 66;

// The fields of a header the decoder uses.
struct Header {
    uint8_t bitsPerPixel = 0;
    uint16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    uint8_t planes = 0;
    uint16_t bytesPerLine = 0;
};

// Makes the other operations work for display type 3, 5 or 7.
int16_t selectPcxDisplay(int type);
// Reads the colour map at offset 16 and puts the palette for display type `type` into
// buffer: for 3 and 5 the 16 EGA palette register values and a 0 byte; for 7 the 48
// DAC components (6 bits each). For a one-plane image colour 15, where its set pixels
// land, gets the map's colour 1.
int16_t readPcxPalette(int type, const char* fileName, uint8_t buffer[PALETTE_BUFFER_BYTES]);
// Loads a palette of the selected display type into the display: the palette registers,
// or for type 7 the DAC entry that each palette register points to.
int16_t applyPcxPalette(const uint8_t buffer[PALETTE_BUFFER_BYTES]);
// Decodes the whole image into page 0 with its top-left pixel at (x, y); what lies
// beyond the screen is dropped, and data that runs out ends the image early.
int16_t drawPcxFile(const char* fileName, int x, int y, int page);
// Copies the first 128 bytes of the file.
int16_t readPcxHeader(const char* fileName, uint8_t buffer[HEADER_BYTES]);

// The EGA palette value (rgbRGB, 0-63) nearest to an 8-bit colour: bit 6 of a component
// gives its one-third bit, bit 3 its two-thirds bit.
uint8_t egaColour(uint8_t red, uint8_t green, uint8_t blue);
// The header fields, read from 128 header bytes.
Header parseHeader(const uint8_t bytes[HEADER_BYTES]);
// Whether a header describes an image the kit can decode: one bit per pixel in one to
// four planes, max corners not before min ones and at most MAX_EXTENT beyond them,
// and some bytes per line.
bool decodable(const Header& header);

}  // namespace platform::pcx
