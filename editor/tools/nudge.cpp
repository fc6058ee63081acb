// The nudge keys: moves by the step, step sizes, pen colour.
#include "editor/tools/nudge.h"

#include "editor/task/outline.h"
#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"

namespace editor::tools {

namespace {

// Turns one key press into a change of a pair of values, of the step size or of the pen colour.
// nudgePoint waits for the key and passes it on with the shift flags; the move table is searched
// first, then Space is tried, and what is left goes to the step change, which ignores keys it does
// not know. Step size and pen colour live in the editor's tools, so they carry over between tools.
constexpr int16_t STEP_MAX = 64;
constexpr int16_t STEP_DOUBLE_BELOW = 33;
constexpr int16_t STEP_LARGE = 32;
// Right Shift, left Shift, Ctrl, Alt.
constexpr uint8_t SHIFT_ANY = platform::bios::SHIFT_RIGHT | platform::bios::SHIFT_LEFT |
                              platform::bios::SHIFT_CTRL | platform::bios::SHIFT_ALT;

struct Move {
    uint16_t key;
    int dx;  // in steps
    int dy;
};

constexpr Move MOVES[] = {
    {platform::bios::KEY_LEFT, -1, 0},  {platform::bios::KEY_RIGHT, 1, 0},
    {platform::bios::KEY_UP, 0, -1},    {platform::bios::KEY_DOWN, 0, 1},
    {platform::bios::KEY_HOME, -1, -1}, {platform::bios::KEY_PGUP, 1, -1},
    {platform::bios::KEY_END, -1, 1},   {platform::bios::KEY_PGDN, 1, 1},
};

void changeStep(int16_t& stepSize, uint16_t key) {
    // A step of 32 is below 33 and doubles to 64, where doubling stops.
    if (key == platform::bios::KEY_GREY_PLUS && stepSize < STEP_DOUBLE_BELOW) stepSize *= 2;
    if (key == platform::bios::KEY_GREY_MINUS && stepSize > 1) stepSize /= 2;
    // Toggles: a step above 1 drops to 1, and 1 jumps to 32.
    if (key == platform::bios::KEY_GREY_STAR) stepSize = stepSize > 1 ? 1 : STEP_LARGE;
    if (key == platform::bios::KEY_CTRL_PGUP) stepSize = 1;
    if (key == platform::bios::KEY_CTRL_PGDN) stepSize = STEP_LARGE;
    static_assert(STEP_DOUBLE_BELOW * 2 >= STEP_MAX, "grey + stops at 64");
}

void changePenColour(int16_t& penColour, uint8_t shift) {
    const int highest = platform::gfx::maxColor();
    if (shift & SHIFT_ANY) {
        // The mask wraps the colour round, which relies on the highest colour having all its low
        // bits set: with 15, 15 + 1 becomes 0.
        penColour = static_cast<int16_t>((penColour + 1) & highest);
    } else {
        penColour = static_cast<int16_t>(penColour - 1);
        if (penColour < 0) penColour = static_cast<int16_t>(highest);
    }
}

void move(const editor::task::Editor& editor, const Move& step, int16_t& a, int16_t& b) {
    const int newA = a + step.dx * editor.tools.stepSize;
    const int newB = b + step.dy * editor.tools.stepSize;
    // One value out of range rejects both, so a diagonal step does not slide along an edge. The
    // sums are kept in int until they have passed.
    if (newA < 0 || newA > NUDGE_LIMIT_X || newB < 0 || newB > nudgeLimitY(editor)) return;
    a = static_cast<int16_t>(newA);
    b = static_cast<int16_t>(newB);
}

}  // namespace

int16_t nudgeLimitY(const editor::task::Editor& editor) {
    return editor.graphMode == platform::gfx::MODE_VGA_480 ? NUDGE_LIMIT_Y_VGA : NUDGE_LIMIT_Y;
}

void applyNudgeKey(editor::task::Editor& editor, uint16_t key, uint8_t shift, int16_t& a,
                   int16_t& b) {
    for (const Move& step : MOVES)
        if (step.key == key) return move(editor, step, a, b);
    if (key == platform::bios::KEY_SPACE) return changePenColour(editor.tools.penColour, shift);
    changeStep(editor.tools.stepSize, key);
}

uint16_t nudgePoint(editor::task::Editor& editor, int16_t& a, int16_t& b) {
    editor::task::animateFramesUntilKey(editor.tools.outline, editor.task);
    const uint16_t key = platform::bios::readKey();
    applyNudgeKey(editor, key, platform::bios::shiftState(), a, b);
    // Returned even when it changed nothing, so that callers can act on Enter, Esc or Tab
    // themselves.
    return key;
}

}  // namespace editor::tools
