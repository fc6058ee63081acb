// Display type selection and the file helper of the kit.
#include "platform/dos/files.h"
#include "platform/pcx/kit_state.h"
#include "platform/pcx/pcx.h"

namespace platform::pcx {

// Holds the selected display type, which palette loading and drawing check before they touch the
// screen. A type is accepted exactly when its row count here is not zero.
Kit kit;

int displayHeightPx(int type) {
    switch (type) {
        case DISPLAY_EGA_200:
            return 200;
        case DISPLAY_EGA_350:
            return 350;
        case DISPLAY_VGA_480:
            return 480;
        default:
            return 0;
    }
}

int16_t selectPcxDisplay(int type) {
    if (displayHeightPx(type) == 0) return NO_DISPLAY;
    kit.displayType = type;
    return OK;
}

int openAndRead(const char* fileName, int32_t offset, uint8_t* buffer, uint32_t count,
                int32_t* got) {
    int handle = platform::dos::open(fileName, platform::dos::OPEN_READ);
    if (handle < 0) return OPEN_FAILED;
    *got = 0;
    // A failed seek or read still returns the open handle, with *got at 0, so success has to be
    // judged by the count.
    if (platform::dos::seek(handle, offset, platform::dos::SEEK_FROM_START) == offset) {
        int32_t read = platform::dos::read(handle, buffer, count);
        if (read > 0) *got = read;
    }
    return handle;
}

}  // namespace platform::pcx
