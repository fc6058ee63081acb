// Marching outlines around frames and single rectangles.
#include "editor/task/outline.h"

#include "platform/bios/keyboard.h"
#include "platform/bios/ticks.h"
#include "platform/gfx/graphics.h"

namespace tools {

namespace {

void solidCopyMode() {
    gfx::setLineStyle(gfx::SOLID_LINE, 1, gfx::NORM_WIDTH);
    gfx::setWriteMode(gfx::COPY_PUT);
}

void drawAllFrames(const library::Task& task) {
    for (int i = 0; i < task.frameCount; ++i) drawOutline(outlineOf(task.frames[i]));
}

}  // namespace

gfx::Rect outlineOf(const library::AnswerFrame& frame) {
    return {.x = frame.x, .y = frame.y, .width = frame.width, .height = frame.height};
}

gfx::Rect outlineOf(const library::Picture& picture) {
    return {.x = picture.x, .y = picture.y, .width = picture.width, .height = picture.height};
}

void stepOutlineStyle(OutlineStyle& style) {
    style.pattern = static_cast<uint16_t>((style.pattern << 1) | (style.pattern >> 15));
    style.colour = static_cast<int16_t>(style.colour % gfx::maxColor() + 1);
    gfx::setLineStyle(gfx::USERBIT_LINE, style.pattern, gfx::NORM_WIDTH);
    gfx::setColor(style.colour);
}

void drawOutline(const gfx::Rect& rect) {
    gfx::moveTo(rect.x, rect.y);
    gfx::lineRel(0, rect.height);
    gfx::lineRel(rect.width, 0);
    gfx::lineRel(0, -rect.height);
    gfx::lineRel(-rect.width, 0);
}

void drawFrameOutlines(OutlineStyle& style, const library::Task& task, int n) {
    drawAllFrames(task);
    for (int pass = 0; pass < n; ++pass) {
        stepOutlineStyle(style);
        drawAllFrames(task);
    }
}

uint8_t waitNextTick(uint8_t last) {
    auto now = static_cast<uint8_t>(bios::tickCount());
    while (now == last && !bios::keyWaiting()) now = static_cast<uint8_t>(bios::waitNextTick());
    return now;
}

void animateFramesUntilKey(OutlineStyle& style, const library::Task& task) {
    gfx::setWriteMode(gfx::XOR_PUT);
    drawFrameOutlines(style, task, 0);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        drawFrameOutlines(style, task, 1);
        tick = waitNextTick(tick);
    }
    drawFrameOutlines(style, task, 0);
    solidCopyMode();
}

void animateOutlineUntilKey(OutlineStyle& style, const gfx::Rect& rect) {
    gfx::setWriteMode(gfx::XOR_PUT);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        stepOutlineStyle(style);
        drawOutline(rect);
        tick = waitNextTick(tick);
        drawOutline(rect);
    }
    solidCopyMode();
}

uint16_t pickByOutline(OutlineStyle& style, const gfx::Rect& rect) {
    animateOutlineUntilKey(style, rect);
    return bios::readKey();
}

}  // namespace tools
