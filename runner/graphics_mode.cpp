/*
 * Keeps the display mode behind one flag, which nothing here clears: once set, a further open
 * closes graphics first and leaving restores text mode.
 */
#include "runner/graphics_mode.h"

#include "platform/dos/console.h"
#include "platform/gfx/graphics.h"

namespace runner {

int openTaskGraphics(GraphicsMode& graphics, int mode) {
    int driver = platform::gfx::EGA;
    if (graphics.opened) platform::gfx::close();
    // Set before the result is known, so a failed open counts too.
    graphics.opened = true;
    platform::gfx::open(&driver, &mode, "");
    int error = platform::gfx::result();
    if (error == platform::gfx::OK) return 0;
    platform::dos::printConsoleText("%s\n", platform::gfx::errorMessage(error));
    return -1;
}

void leaveGraphics(const GraphicsMode& graphics) {
    if (graphics.opened) platform::gfx::restoreTextMode();
}

}  // namespace runner
