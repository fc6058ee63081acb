#pragma once
// The editor's top level: opens graphics, paints the start screen, lays out the menus
// and runs the menu bar, handing its four command items to their submenu handlers and
// its fifth to the quit path.
#include <cstdint>

namespace shell {

// Never returns: the program ends with exit code 1 when graphics cannot be opened, or
// 255 after a confirmed quit.
[[noreturn]] void runEditor();
// Runs the unsaved-changes guard; on Enter closes graphics and ends the program with
// exit code 255, otherwise returns Esc.
uint16_t quitEditor();

}  // namespace shell
