// The message text of each result code.
#include "platform/gfx/graphics.h"

namespace platform::gfx {

namespace {

// The texts are string literals, so a pointer handed out by errorMessage stays valid for the whole
// run.
struct Message {
    int code;
    const char* text;
};

constexpr Message MESSAGES[] = {
    {OK, "No error"},
    {NO_INIT, "Graphics not opened"},
    {NOT_DETECTED, "Graphics hardware not detected"},
    {FILE_NOT_FOUND, "Device driver file not found"},
    {INVALID_DRIVER, "Invalid device driver"},
    {NO_LOAD_MEMORY, "Not enough memory to load the driver"},
    {NO_SCAN_MEMORY, "Out of memory in scan fill"},
    {NO_FLOOD_MEMORY, "Out of memory in flood fill"},
    {FONT_NOT_FOUND, "Font file not found"},
    {NO_FONT_MEMORY, "Not enough memory to load the font"},
    {INVALID_MODE, "Invalid graphics mode for the selected driver"},
    {ERROR, "Graphics error"},
    {IO_ERROR, "Graphics I/O error"},
    {INVALID_FONT, "Invalid font file"},
    {INVALID_FONT_NUMBER, "Invalid font number"},
    {INVALID_VERSION, "Invalid version number"},
};

}  // namespace

// Searches by code because the codes are negative and have a gap between -14 and -18, so they
// cannot index the table. A code in the gap, such as -15, gets the general text; the result is
// never null.
const char* errorMessage(int code) {
    for (const Message& message : MESSAGES) {
        if (message.code == code) return message.text;
    }
    return "Unknown graphics error";
}

}  // namespace platform::gfx
