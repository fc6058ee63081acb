/*
 * Asks for the teacher's code in a box drawn over the running task. Keys pass through the
 * console's line editor, whose verdict on each one decides whether the box is redrawn, the bell
 * sounds or the question ends. The task's clock is ticked while no key waits, so the question
 * gives the student no extra time. Each way out goes through isTeacherCode, which also wipes the
 * buffer.
 */
#include "runner/teacher_code_box.h"

#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/line_edit.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/timebase.h"
#include "runner/countdown.h"
#include "runner/teacher_code.h"

namespace runner {

namespace {

constexpr int GLYPH = 8;  // the graphics library's own font
constexpr const char* PROMPT = "Код учителя: "_cp866;

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Room for the prompt and a '*' for each character a code may have, a glyph around.
Box centredBox() {
    // The prompt is 13 characters, so the width is 8 * (13 + 64 + 2) = 632. On a screen 640 wide
    // that puts left at 4 and right at 635.
    const int width = GLYPH * (static_cast<int>(std::strlen(PROMPT)) + CODE_INPUT_MAX + 2);
    const int height = 3 * GLYPH;
    Box box;
    box.left = (platform::gfx::maxX() + 1 - width) / 2;
    box.top = (platform::gfx::maxY() + 1 - height) / 2;
    box.right = box.left + width - 1;
    box.bottom = box.top + height - 1;
    return box;
}

void drawBox(const Box& box, int count) {
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 0);
    // The filled bar wipes the previous stars; without it an erased character would leave its star
    // on the screen.
    platform::gfx::bar(box.left, box.top, box.right, box.bottom);
    platform::gfx::setColor(platform::gfx::maxColor());
    platform::gfx::rectangle(box.left, box.top, box.right, box.bottom);
    char stars[CODE_INPUT_MAX + 1];
    // count must not exceed CODE_INPUT_MAX, or the terminator would fall outside the array; the
    // line editor is given the same limit.
    std::memset(stars, '*', static_cast<size_t>(count));
    stars[count] = '\0';
    platform::gfx::TextSettings saved{};
    // The text style and justification are shared by all drawing, so they are put back below as
    // they were found.
    platform::gfx::getTextSettings(&saved);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    platform::gfx::setTextJustify(platform::gfx::LEFT_TEXT, platform::gfx::TOP_TEXT);
    platform::gfx::outTextXY(box.left + GLYPH, box.top + GLYPH, PROMPT);
    platform::gfx::outTextXY(box.left + GLYPH + platform::gfx::textWidth(PROMPT), box.top + GLYPH,
                             stars);
    platform::gfx::setTextStyle(saved.font, saved.direction, saved.charSize);
    platform::gfx::setTextJustify(saved.horizontal, saved.vertical);
}

// The next key, the task's time counted meanwhile; -1 when it ran out.
int keyWhileTimeRuns() {
    while (!platform::bios::keyWaiting()) {
        // The clock is looked at only while no key waits, so a key already typed is returned even
        // if the time is just running out.
        if (tickClock() < 0) return -1;
        platform::machine::waitFrame();
    }
    return platform::bios::readKey();
}

}  // namespace

CodeAnswer askCodeOverTask() {
    const Box box = centredBox();
    char code[CODE_INPUT_MAX + 1];
    platform::dos::TypedLine line{code, CODE_INPUT_MAX, 0};
    drawBox(box, 0);
    for (;;) {
        const int key = keyWhileTimeRuns();
        // Running out of time is treated as a cleared line, so it shares the wiping below with
        // Esc; the sign of key then tells the two apart.
        const platform::dos::LineEdit edit =
            key < 0 ? platform::dos::LineEdit::CLEARED
                    : platform::dos::editLine(&line, static_cast<uint16_t>(key));
        switch (edit) {
            case platform::dos::LineEdit::ADDED:
            case platform::dos::LineEdit::ERASED:
                drawBox(box, line.count);
                break;
            case platform::dos::LineEdit::REFUSED:
                platform::bios::bell();
                break;
            case platform::dos::LineEdit::CLEARED:
                isTeacherCode(code, -1);  // wipes what was typed
                if (key < 0) return CodeAnswer::TIME_UP;
                platform::bios::bell();
                return CodeAnswer::WRONG;
            case platform::dos::LineEdit::ENTERED:
                if (isTeacherCode(code, line.count)) return CodeAnswer::RIGHT;
                platform::bios::bell();
                return CodeAnswer::WRONG;
            case platform::dos::LineEdit::NONE:
                break;
        }
    }
}

}  // namespace runner
