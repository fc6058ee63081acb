#include "runner/teacher_code_box.h"

#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/timebase.h"
#include "runner/code_entry.h"
#include "runner/countdown.h"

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

// Room for the prompt and a '*' for each character a code may have, a glyph around, and
// the keyboard's line below.
Box centredBox() {
    const int width = GLYPH * (static_cast<int>(std::strlen(PROMPT)) + CODE_INPUT_MAX + 2);
    const int height = 5 * GLYPH;
    Box box;
    box.left = (platform::gfx::maxX() + 1 - width) / 2;
    box.top = (platform::gfx::maxY() + 1 - height) / 2;
    box.right = box.left + width - 1;
    box.bottom = box.top + height - 1;
    return box;
}

void drawBox(const Box& box, int count, const char* status) {
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 0);
    platform::gfx::bar(box.left, box.top, box.right, box.bottom);
    platform::gfx::setColor(platform::gfx::maxColor());
    platform::gfx::rectangle(box.left, box.top, box.right, box.bottom);
    char stars[CODE_INPUT_MAX + 1];
    std::memset(stars, '*', static_cast<size_t>(count));
    stars[count] = '\0';
    platform::gfx::TextSettings saved{};
    platform::gfx::getTextSettings(&saved);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    platform::gfx::setTextJustify(platform::gfx::LEFT_TEXT, platform::gfx::TOP_TEXT);
    platform::gfx::outTextXY(box.left + GLYPH, box.top + GLYPH, PROMPT);
    platform::gfx::outTextXY(box.left + GLYPH + platform::gfx::textWidth(PROMPT), box.top + GLYPH,
                             stars);
    platform::gfx::outTextXY(box.left + GLYPH, box.top + 3 * GLYPH, status);
    platform::gfx::setTextStyle(saved.font, saved.direction, saved.charSize);
    platform::gfx::setTextJustify(saved.horizontal, saved.vertical);
}

// The next key, the task's time counted meanwhile and the box drawn again whenever its
// keyboard line changes; -1 when the time ran out.
int keyWhileTimeRuns(Runner& run, const Box& box, const TypedCode& code,
                     char (&status)[CODE_STATUS_MAX + 1]) {
    while (!platform::bios::keyWaiting()) {
        if (tickClock(run) < 0) return -1;
        char now[CODE_STATUS_MAX + 1];
        codeStatus(run.attempts, now);
        if (std::strcmp(now, status) != 0) drawBox(box, code.line.count, std::strcpy(status, now));
        platform::machine::waitFrame();
    }
    return platform::bios::readKey();
}

}  // namespace

CodeAnswer askCodeOverTask(Runner& run) {
    const Box box = centredBox();
    TypedCode code;
    char status[CODE_STATUS_MAX + 1];
    codeStatus(run.attempts, status);
    drawBox(box, 0, status);
    for (;;) {
        const int key = keyWhileTimeRuns(run, box, code, status);
        if (key < 0) {
            wipeTypedCode(&code);
            return CodeAnswer::TIME_UP;
        }
        switch (
            takeCodeKey(run.attempts, run.config.teacherCode, &code, static_cast<uint16_t>(key))) {
            case CodeStep::CHANGED:
                drawBox(box, code.line.count, status);
                break;
            case CodeStep::RIGHT:
                return CodeAnswer::RIGHT;
            case CodeStep::WRONG:
                // Esc goes back to the task; after a wrong code the box stays, saying the
                // wait, so that keys typed for the next try never answer the task.
                if (key == platform::bios::KEY_ESC) return CodeAnswer::WRONG;
                codeStatus(run.attempts, status);
                drawBox(box, 0, status);
                break;
            case CodeStep::NONE:
                break;
        }
    }
}

}  // namespace runner
