/*
 * Blanks the text screen through the BIOS and homes the cursor.
 */
#include "runner/console_screen.h"

#include <cstdint>

#include "platform/bios/video.h"
#include "platform/vga/vga.h"

namespace runner {

namespace {

constexpr uint8_t YELLOW_ON_BLUE = 0x1E;

}  // namespace

void clearConsole() {
    // A count of 0 makes the BIOS clear the whole window.
    platform::bios::scrollUp(0, YELLOW_ON_BLUE, 0, 0, platform::vga::TEXT_ROWS - 1,
                             platform::vga::TEXT_COLUMNS - 1);
    platform::bios::setCursor(0, 0);
}

}  // namespace runner
