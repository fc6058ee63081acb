// Stepping through candidates.
#include "editor/tools/stepping.h"

#include <cassert>

#include "platform/bios/keyboard.h"

namespace editor::tools {

// With count 3, Left on candidate 0 gives 2, and Left on 2 gives 1.
int16_t stepCandidate(int16_t candidate, int16_t count, uint16_t key) {
    assert(count >= 1 && "stepCandidate: there is no candidate to step to");
    if (key == platform::bios::KEY_LEFT || key == platform::bios::KEY_UP)
        return static_cast<int16_t>(candidate == 0 ? count - 1 : candidate - 1);
    // The wrap is tested on the next index, so the result stays below count: with count 3, 2 goes
    // to 0.
    return static_cast<int16_t>(candidate + 1 == count ? 0 : candidate + 1);
}

void chooseByOutline(editor::task::Editor& editor, int16_t& selection, int16_t count,
                     platform::gfx::Rect (*outlineAt)(const library::Task&, int16_t)) {
    // Taken before the range repair below, so Esc gives back even a value that named no candidate.
    const int16_t remembered = selection;
    if (selection < 0 || selection >= count) selection = 0;
    for (;;) {
        const uint16_t key =
            editor::task::pickByOutline(editor.tools.outline, outlineAt(editor.task, selection));
        if (key == platform::bios::KEY_ENTER) return;
        if (key == platform::bios::KEY_ESC) {
            selection = remembered;
            return;
        }
        // The caller's variable is stepped directly, so Enter has nothing left to store.
        selection = stepCandidate(selection, count, key);
    }
}

}  // namespace editor::tools
