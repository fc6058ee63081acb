// Marching outlines around frames and single rectangles.
#include "editor/task/outline.h"

#include "editor/task/task_state.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/ticks.h"
#include "platform/gfx/graphics.h"

namespace tools {

uint16_t outlinePattern = OUTLINE_PATTERN_START;
int16_t outlineColour = 1;

namespace {

void solidCopyMode() {
    gfx::setLineStyle(gfx::SOLID_LINE, 1, gfx::NORM_WIDTH);
    gfx::setWriteMode(gfx::COPY_PUT);
}

void drawAllFrames() {
    for (int i = 0; i < model::task.frameCount; ++i) drawOutline(outlineOf(model::task.frames[i]));
}

}  // namespace

gfx::Rect outlineOf(const library::AnswerFrame& frame) {
    return {.x = frame.x, .y = frame.y, .width = frame.width, .height = frame.height};
}

gfx::Rect outlineOf(const library::Picture& picture) {
    return {.x = picture.x, .y = picture.y, .width = picture.width, .height = picture.height};
}

void stepOutlineStyle() {
    outlinePattern = static_cast<uint16_t>((outlinePattern << 1) | (outlinePattern >> 15));
    outlineColour = static_cast<int16_t>(outlineColour % gfx::maxColor() + 1);
    gfx::setLineStyle(gfx::USERBIT_LINE, outlinePattern, gfx::NORM_WIDTH);
    gfx::setColor(outlineColour);
}

void drawOutline(const gfx::Rect& rect) {
    gfx::moveTo(rect.x, rect.y);
    gfx::lineRel(0, rect.height);
    gfx::lineRel(rect.width, 0);
    gfx::lineRel(0, -rect.height);
    gfx::lineRel(-rect.width, 0);
}

void drawFrameOutlines(int n) {
    drawAllFrames();
    for (int pass = 0; pass < n; ++pass) {
        stepOutlineStyle();
        drawAllFrames();
    }
}

uint8_t waitNextTick(uint8_t last) {
    auto now = static_cast<uint8_t>(bios::tickCount());
    while (now == last && !bios::keyWaiting()) now = static_cast<uint8_t>(bios::waitNextTick());
    return now;
}

void animateFramesUntilKey() {
    gfx::setWriteMode(gfx::XOR_PUT);
    drawFrameOutlines(0);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        drawFrameOutlines(1);
        tick = waitNextTick(tick);
    }
    drawFrameOutlines(0);
    solidCopyMode();
}

void animateOutlineUntilKey(const gfx::Rect& rect) {
    gfx::setWriteMode(gfx::XOR_PUT);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        stepOutlineStyle();
        drawOutline(rect);
        tick = waitNextTick(tick);
        drawOutline(rect);
    }
    solidCopyMode();
}

uint16_t pickByOutline(const gfx::Rect& rect) {
    animateOutlineUntilKey(rect);
    return bios::readKey();
}

}  // namespace tools
