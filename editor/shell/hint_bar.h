#pragma once
// The hint bar: a full-width box on the bottom edge of the screen that shows the hint
// of a running menu's current item, shrunk to fit or left empty. It lives for one
// runMenu call, which closes it before returning.
#include <cstdint>

#include "editor/shell/menu.h"

namespace editor::shell {

// Makes bar a one-item row on the bottom edge in the colours of menu.
void prepareHintBar(const editor::shell::Ui& ui, const Menu& menu, Menu& bar, MenuItem& barItem);
// Shows the hint of item index of menu in the bar.
void showHint(const editor::shell::Ui& ui, const Menu& menu, Menu& bar, int16_t index);

}  // namespace editor::shell
