#include "runner/frame_highlight.h"

#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/timebase.h"
#include "platform/memory/blocks.h"
#include "runner/countdown.h"

namespace runner {

namespace {

constexpr int PHASES = 16;  // a dash and its gap
constexpr int DASH = 8;

// The four edges' images, one after another: the columns at x and x + w, then the
// rows at y and y + h. None when memory was short: the edges then keep the dashes.
struct SavedEdges {
    platform::memory::BlockRef block = platform::memory::NO_BLOCK;
    uint16_t columnSize = 0;
    uint16_t rowSize = 0;
};

SavedEdges saveFrameEdges(const platform::gfx::Rect& f) {
    SavedEdges saved;
    saved.columnSize = platform::gfx::imageSize(f.x, f.y, f.x, f.y + f.height);
    saved.rowSize = platform::gfx::imageSize(f.x, f.y, f.x + f.width, f.y);
    saved.block =
        platform::memory::allocBlockPlusParagraph(2 * (uint32_t{saved.columnSize} + saved.rowSize));
    if (saved.block == platform::memory::NO_BLOCK) return saved;
    uint8_t* at = platform::memory::blockAddress(saved.block);
    platform::gfx::getImage(f.x, f.y, f.x, f.y + f.height, at);
    platform::gfx::getImage(f.x + f.width, f.y, f.x + f.width, f.y + f.height,
                            at + saved.columnSize);
    at += 2 * saved.columnSize;
    platform::gfx::getImage(f.x, f.y, f.x + f.width, f.y, at);
    platform::gfx::getImage(f.x, f.y + f.height, f.x + f.width, f.y + f.height, at + saved.rowSize);
    return saved;
}

void restoreFrameEdges(const platform::gfx::Rect& f, SavedEdges& saved) {
    if (saved.block == platform::memory::NO_BLOCK) return;
    const uint8_t* at = platform::memory::blockAddress(saved.block);
    platform::gfx::putImage(f.x, f.y, at, platform::gfx::COPY_PUT);
    platform::gfx::putImage(f.x + f.width, f.y, at + saved.columnSize, platform::gfx::COPY_PUT);
    at += 2 * saved.columnSize;
    platform::gfx::putImage(f.x, f.y, at, platform::gfx::COPY_PUT);
    platform::gfx::putImage(f.x, f.y + f.height, at + saved.rowSize, platform::gfx::COPY_PUT);
    platform::memory::freeBlockWithoutProbe(saved.block);
    saved.block = platform::memory::NO_BLOCK;
}

// One phase: the dashes move one pixel on, the bottom and left edges mirroring the
// top and right ones, so that they run clockwise around the frame.
void drawPhase(const platform::gfx::Rect& f, int phase, int colour) {
    int x0 = f.x, y0 = f.y, x1 = f.x + f.width, y1 = f.y + f.height;
    for (int c = x0 + phase; c <= x1; c += PHASES) {
        platform::gfx::putPixel(c, y0, colour);
        platform::gfx::putPixel(x0 + x1 - c, y1, colour);
        if (c - DASH < x0) continue;
        platform::gfx::putPixel(c - DASH, y0, 0);
        platform::gfx::putPixel(x0 + x1 - c + DASH, y1, 0);
    }
    for (int r = y0 + phase; r <= y1; r += PHASES) {
        platform::gfx::putPixel(x1, r, colour);
        platform::gfx::putPixel(x0, y0 + y1 - r, colour);
        if (r - DASH < y0) continue;
        platform::gfx::putPixel(x1, r - DASH, 0);
        platform::gfx::putPixel(x0, y0 + y1 - r + DASH, 0);
    }
}

}  // namespace

int highlightFrame(Runner& run, const platform::gfx::Rect& frame) {
    SavedEdges saved = saveFrameEdges(frame);
    int colour = 1;
    bool timedOut = false;
    while (!timedOut && !platform::bios::keyWaiting()) {
        for (int phase = 0; phase < PHASES && !platform::bios::keyWaiting(); ++phase) {
            if (tickClock(run) < 0) {
                timedOut = true;
                break;
            }
            drawPhase(frame, phase, colour);
            platform::machine::waitFrame();
        }
        colour = colour % platform::gfx::maxColor() + 1;
    }
    restoreFrameEdges(frame, saved);
    return timedOut ? -1 : platform::bios::readKey();
}

}  // namespace runner
