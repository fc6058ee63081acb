#pragma once
// Keyboard nudging: every placement and sizing in the editing tools moves one pair of
// values (a corner, or a width and height) by the step size with the cursor keys, while
// the frames march. The grey keys change the step, Space the pen colour. Leaves drawing
// the nudged item, and checking it against the screen, to the tool.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::tools {

// The nudge range: 0 <= a <= NUDGE_LIMIT_X and 0 <= b <= nudgeLimitY().
constexpr int16_t NUDGE_LIMIT_X = 640;
constexpr int16_t NUDGE_LIMIT_Y = 350;
constexpr int16_t NUDGE_LIMIT_Y_VGA = 480;  // in the 640 x 480 mode

// The second limit of the nudge range in the editor's display mode.
int16_t nudgeLimitY(const editor::task::Editor& editor);
// Acts on key as nudgePoint does, with shift the BIOS shift flags: moves (a, b) by the
// step when the result stays in the nudge range, or changes the step size or the pen
// colour.
void applyNudgeKey(editor::task::Editor& editor, uint16_t key, uint8_t shift, int16_t& a,
                   int16_t& b);
// Marches the frames until a key is pressed, reads it, applies it and returns it.
uint16_t nudgePoint(editor::task::Editor& editor, int16_t& a, int16_t& b);

}  // namespace editor::tools
