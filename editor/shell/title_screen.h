#pragma once
// The start screen: the program's name in a stepped rainbow shadow and its subtitle,
// each scaled to fit the screen's width. It stays under the bar until a command clears
// the screen.
#include <cstdint>

#include "editor/shell/text_style.h"

namespace editor::shell {

void showTitleScreen(const editor::shell::TextStyle& style);
// Sets the stroked font's scale to the largest n/4 (n = 64 down to 1) at which text is
// at most maxWidth pixels wide in style and returns n; 1 (scale 1/4) when none fits.
int16_t fitTextScale(const editor::shell::TextStyle& style, const char* text, int16_t maxWidth);

}  // namespace editor::shell
