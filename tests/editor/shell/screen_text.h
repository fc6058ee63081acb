#pragma once
// Text found on a snapshot of the 640 x 350 screen as the editor's menus and message
// boxes draw it (their stroked font at that mode's scale): which message a box shows,
// not only that a box is there.
#include <cstdint>
#include <string>

#include "tests/support/scenario.h"

namespace tests_editor_shell {

// True when the CP866 line stands somewhere on the image in colour: the pixels the
// menus' font inks for it in colour, every other pixel among them in another colour.
// The line is drawn here, in this process's emulated PC, to learn its ink.
bool showsText(const tests_support::Image& image, const std::string& line, uint32_t colour);

}  // namespace tests_editor_shell
