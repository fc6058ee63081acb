#pragma once
// A loaded task record as the test screen uses it: walked in place by the library's
// checked reader, tested for what the screen needs (a frame at least, every frame on
// the screen), and drawn: palette, pictures and text lines in the BIOS font.
#include <cstdint>

#include "library/record_view.h"
#include "platform/gfx/rect.h"
#include "platform/text/rom_text.h"

namespace runner {

using TaskView = library::RecordView;

// Whether a task of this header and frames can be put: at least one frame, the correct
// one among them, every frame with no negative extent and inside the screen of the
// task's mode.
bool outlineShowable(const library::RecordOutline& task);
// Whether the record is sound and can be put.
bool taskShowable(const uint8_t* record, uint32_t size);
// The walked record of a task that taskShowable accepted.
TaskView viewTask(const uint8_t* record, uint32_t size);
// The BIOS character table and glyph height of the mode just set.
platform::text::RomFont taskFont(int mode);
// Installs the task's palette, clears the screen, draws its pictures and text lines in
// font.
void drawTask(const TaskView& task, const platform::text::RomFont& font);
platform::gfx::Rect frameRect(const TaskView& task, int frame);

}  // namespace runner
