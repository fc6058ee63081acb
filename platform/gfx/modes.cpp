// Opening and closing graphics, the modes of the linked EGA/VGA driver, and the
// result code of the last failure.
#include <cstring>

#include "platform/bios/video.h"
#include "platform/gfx/library_state.h"
#include "platform/vga/vga.h"

namespace platform::gfx {

Library library;

namespace {

struct ModeInfo {
    uint8_t biosMode;
    int heightPx;
};

// Modes 0-2 are the same under both driver numbers.
constexpr ModeInfo MODES[] = {
    {platform::bios::MODE_EGA_200, 200},
    {platform::bios::MODE_EGA_350, 350},
    {platform::bios::MODE_VGA_480, 480},
};
constexpr int MODE_COUNT = 3;
constexpr int LINKED_DRIVER = EGA;  // the one linked driver serves EGA and VGA

bool validMode(int mode) {
    return mode >= 0 && mode < MODE_COUNT;
}

int checkRequest(int* driver, int* mode) {
    if (*driver == DETECT) {
        *driver = VGA;
        *mode = MODE_VGA_480;
    }
    if (*driver < 0) return INVALID_DRIVER;
    if (*driver != EGA && *driver != VGA) return NOT_DETECTED;
    return validMode(*mode) ? OK : INVALID_MODE;
}

// Sets the mode through the video BIOS, which clears the planes, and puts every
// setting back to its default.
void enterMode(int mode) {
    library.mode = mode;
    platform::bios::setVideoMode(MODES[mode].biosMode);
    setAllPalette(&defaultPalette());
    library.settings = Settings{};
}

}  // namespace

int screenHeightPx() {
    return MODES[library.mode].heightPx;
}

int registerDriver() {
    return LINKED_DRIVER;
}

int registerSmallFont() {
    return SMALL_FONT;
}

void open(int* driver, int* mode, const char* driverPath) {
    (void)driverPath;  // the driver is linked in: no file is read
    int code = checkRequest(driver, mode);
    if (code != OK) {
        library.result = code;
        *driver = code;
        return;
    }
    if (!library.open) library.textMode = platform::bios::videoMode();
    library.open = true;
    library.driver = *driver;
    enterMode(*mode);
}

int result() {
    int code = library.result;
    library.result = OK;
    return code;
}

void close() {
    if (!library.open) return;
    platform::bios::setVideoMode(library.textMode);
    library.open = false;
}

void restoreTextMode() {
    if (library.open) platform::bios::setVideoMode(library.textMode);
}

void setMode(int mode) {
    if (!library.open) {
        library.result = NO_INIT;
    } else if (!validMode(mode)) {
        library.result = INVALID_MODE;
    } else {
        enterMode(mode);
    }
}

int mode() {
    return library.mode;
}

int maxX() {
    return SCREEN_WIDTH_PX - 1;
}

int maxY() {
    return screenHeightPx() - 1;
}

int maxColor() {
    return MAX_COLOUR;
}

void clear() {
    for (int p = 0; p < platform::vga::PLANES; ++p)
        std::memset(platform::vga::plane(p), 0, platform::vga::PLANE_SIZE);
    library.settings.x = 0;
    library.settings.y = 0;
}

}  // namespace platform::gfx
