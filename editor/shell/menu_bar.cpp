// Graphics start-up and the bar's choice of the next item.
#include "editor/shell/menu_bar.h"

#include "platform/bios/keyboard.h"
#include "platform/dos/console.h"
#include "platform/dos/failure_report.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {
namespace {

// Opens the graphics system and then decides, round by round, which bar item comes next. A failed
// start ends in haltOnGraphicsError, which does not return, so the font is set up only once
// graphics are open. The choice lives in bar.current, which nextBarItem reads and updates between
// submenus.
constexpr int EXIT_GRAPHICS_FAILURE = 1;

[[noreturn]] void haltOnGraphicsError(int code) {
    // The error line is printed between keepConsoleText and sendKeptText, and the prompt for a key
    // only after both.
    platform::dos::keepConsoleText();
    platform::dos::printConsole("Graphics error: %s\n", platform::gfx::errorMessage(code));
    platform::dos::sendKeptText("quizsmth");
    platform::dos::printConsole("Press any key to halt:");
    platform::dos::exitShowingConsole(EXIT_GRAPHICS_FAILURE);
}

// Arrow keys from an open submenu cycle over the four command items, never to Выход.
int8_t neighbour(int8_t item, uint16_t key) {
    // The ends wrap: Left from item 0 gives LAST_COMMAND_ITEM, and Right from that gives 0.
    if (key == platform::bios::KEY_LEFT)
        return item == 0 ? LAST_COMMAND_ITEM : static_cast<int8_t>(item - 1);
    return item == LAST_COMMAND_ITEM ? 0 : static_cast<int8_t>(item + 1);
}

}  // namespace

void startGraphics(Ui& ui, int driver, int mode) {
    const int registered = platform::gfx::registerDriver();
    // driver and mode are this function's own copies, so a change made through the pointers does
    // not reach the caller.
    platform::gfx::open(&driver, &mode, "");
    const int error = platform::gfx::result();
    // Tested before the result of opening, so a failed registration is the error that gets
    // reported.
    if (registered < 0) haltOnGraphicsError(registered);
    if (error != platform::gfx::OK) haltOnGraphicsError(error);
    ui.style.smallFontId = static_cast<int16_t>(platform::gfx::registerSmallFont());
    editor::shell::selectTextStyle(ui.style, ui.style.smallFontId);
}

int8_t nextBarItem(Ui& ui, uint16_t lastMenuKey) {
    editor::shell::Menu& bar = ui.menus.mainMenu;
    // Steps sideways without reading a key: the item just left goes back to the normal look and
    // its neighbour is shown selected.
    if (lastMenuKey == platform::bios::KEY_LEFT || lastMenuKey == platform::bios::KEY_RIGHT) {
        const int8_t opened = bar.current;
        bar.current = neighbour(opened, lastMenuKey);
        editor::shell::drawMenuItem(ui, bar, opened, editor::shell::ItemLook::NORMAL);
        editor::shell::drawMenuItem(ui, bar, bar.current, editor::shell::ItemLook::SELECTED);
    } else if (editor::shell::runMenu(ui, bar) == platform::bios::KEY_ESC) {
        // Esc in the bar counts as choosing Выход, so the caller goes on to its quit path.
        bar.current = editor::shell::MAIN_QUIT;
    }
    return bar.current;
}

}  // namespace editor::shell
