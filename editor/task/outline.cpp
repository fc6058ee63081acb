// Marching outlines around frames and single rectangles.
#include "editor/task/outline.h"

#include "platform/bios/keyboard.h"
#include "platform/bios/ticks.h"
#include "platform/gfx/graphics.h"

namespace editor::task {

namespace {

// Animates rectangles by drawing them in XOR mode, where a second drawing with the same pattern
// and colour erases the first. Each animation therefore pairs its drawings around a style step,
// paced by the clock tick, and runs until a key waits. Solid lines and copy mode are set again at
// the end, while the colour stays at its last step.
void solidCopyMode() {
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 1, platform::gfx::NORM_WIDTH);
    platform::gfx::setWriteMode(platform::gfx::COPY_PUT);
}

void drawAllFrames(const library::Task& task) {
    for (int i = 0; i < task.frameCount; ++i) drawOutline(outlineOf(task.frames[i]));
}

}  // namespace

platform::gfx::Rect outlineOf(const library::AnswerFrame& frame) {
    return {.x = frame.x, .y = frame.y, .width = frame.width, .height = frame.height};
}

platform::gfx::Rect outlineOf(const library::Picture& picture) {
    return {.x = picture.x, .y = picture.y, .width = picture.width, .height = picture.height};
}

void stepOutlineStyle(OutlineStyle& style) {
    // The top bit comes back in at the bottom, so no dash is lost: 0x79CF becomes 0xF39E, then
    // 0xE73D.
    style.pattern = static_cast<uint16_t>((style.pattern << 1) | (style.pattern >> 15));
    // The remainder wraps the highest colour to 1: with a maximum of 15, 14 gives 15 and 15 gives
    // 1. Colour 0 would change nothing in XOR mode.
    style.colour = static_cast<int16_t>(style.colour % platform::gfx::maxColor() + 1);
    platform::gfx::setLineStyle(platform::gfx::USERBIT_LINE, style.pattern,
                                platform::gfx::NORM_WIDTH);
    platform::gfx::setColor(style.colour);
}

void drawOutline(const platform::gfx::Rect& rect) {
    // The strokes return to their start, and the far sides lie at x + width and y + height: x 5
    // with width 10 puts the right side on column 15.
    platform::gfx::moveTo(rect.x, rect.y);
    platform::gfx::lineRel(0, rect.height);
    platform::gfx::lineRel(rect.width, 0);
    platform::gfx::lineRel(0, -rect.height);
    platform::gfx::lineRel(-rect.width, 0);
}

void drawFrameOutlines(OutlineStyle& style, const library::Task& task, int n) {
    // With n = 1 this pass erases what the previous call left, as the style has not changed since;
    // the pass after the step draws the outlines anew.
    drawAllFrames(task);
    for (int pass = 0; pass < n; ++pass) {
        stepOutlineStyle(style);
        drawAllFrames(task);
    }
}

uint8_t waitNextTick(uint8_t last) {
    // Only the low byte is compared, and for inequality, so the wrap from 255 to 0 counts as a new
    // tick. If drawing took longer than a tick, there is no wait.
    auto now = static_cast<uint8_t>(platform::bios::tickCount());
    while (now == last && !platform::bios::keyWaiting())
        now = static_cast<uint8_t>(platform::bios::waitNextTick());
    return now;
}

void animateFramesUntilKey(OutlineStyle& style, const library::Task& task) {
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    // This puts the outlines up once, in whatever line style and colour are current, so that the
    // loop's first pass has something to erase.
    drawFrameOutlines(style, task, 0);
    uint8_t tick = 0;
    while (!platform::bios::keyWaiting()) {
        drawFrameOutlines(style, task, 1);
        tick = waitNextTick(tick);
    }
    // An odd number of drawings is on the screen here, and this last one in the unchanged style
    // removes it.
    drawFrameOutlines(style, task, 0);
    solidCopyMode();
}

void animateOutlineUntilKey(OutlineStyle& style, const platform::gfx::Rect& rect) {
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    uint8_t tick = 0;
    while (!platform::bios::keyWaiting()) {
        stepOutlineStyle(style);
        drawOutline(rect);
        tick = waitNextTick(tick);
        // The erasing happens inside the loop, before the style steps again, so nothing is left to
        // remove when a key ends it.
        drawOutline(rect);
    }
    solidCopyMode();
}

uint16_t pickByOutline(OutlineStyle& style, const platform::gfx::Rect& rect) {
    animateOutlineUntilKey(style, rect);
    return platform::bios::readKey();
}

}  // namespace editor::task
