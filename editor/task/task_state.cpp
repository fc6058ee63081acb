// The task in memory, its release and its full redraw.
#include "editor/task/task_state.h"

#include <cassert>
#include <cstring>

#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"

namespace editor::task {
namespace {

// The driver of each display mode.
constexpr int16_t MODE_DRIVERS[] = {platform::gfx::EGA, platform::gfx::EGA, platform::gfx::VGA};

// The task's palette and the graphics library's are the same 17-byte record.
static_assert(sizeof(library::Palette) == sizeof(platform::gfx::Palette));

}  // namespace

bool openDisplayMode(editor::task::Editor& editor, int16_t mode) {
    assert(mode >= 0 && mode <= 2 && "openDisplayMode: display mode out of 0..2");
    editor.graphMode = mode;
    editor.graphDriver = MODE_DRIVERS[mode];
    int driver = editor.graphDriver;
    int openMode = editor.graphMode;
    platform::gfx::open(&driver, &openMode, "");
    return platform::gfx::result() == platform::gfx::OK;
}

void showTaskDisplay(editor::task::Editor& editor) {
    // Opening the graphics system drops the menu font, so the menus are laid out again
    // for the mode in their font; items that then cannot be read leave them right too.
    const int16_t mode = editor.task.mode;
    openDisplayMode(editor, mode);
    editor::shell::setDisplayMetrics(editor.ui.style, mode);
    editor::shell::layoutAllMenus(editor.ui);
    platform::gfx::Palette palette;
    std::memcpy(&palette, &editor.task.palette, sizeof palette);
    platform::gfx::setAllPalette(&palette);
}

void takeScreenDisplay(library::Task& task) {
    task.mode = static_cast<int16_t>(platform::gfx::mode());
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    std::memcpy(&task.palette, &palette, sizeof palette);
}

void drawPictures(const library::Task& task) {
    for (int i = 0; i < task.pictureCount; ++i) {
        const library::Picture& picture = task.pictures[i];
        if (picture.hidden != 0) continue;
        platform::gfx::putImage(picture.x, picture.y, platform::memory::blockAddress(picture.image),
                                platform::gfx::COPY_PUT);
    }
}

void drawTextLine(const editor::shell::TextStyle& style, const library::TextLine& line) {
    editor::shell::drawText(
        style, line.colour, static_cast<int16_t>(line.x), line.y,
        reinterpret_cast<const char*>(platform::memory::blockAddress(line.text)));
}

void redrawTask(editor::task::Editor& editor) {
    const library::Task& task = editor.task;
    editor::shell::TextStyle& style = editor.ui.style;
    drawPictures(task);
    editor::shell::selectTextStyle(style, editor::shell::BIOS_FONT);
    for (int i = 0; i < task.textCount; ++i) drawTextLine(style, task.lines[i]);
    editor::shell::selectTextStyle(style, style.smallFontId);
}

void repaintScreen(editor::task::Editor& editor) {
    editor::shell::discardMenuBackgrounds(editor.ui);
    editor.ui.menusNeedRedraw = true;
    platform::gfx::clear();
    redrawTask(editor);
}

void resetTask(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    library::freeItemBlocks(task);
    editor.tools.selectedFrame = 0;
    task.frameCount = 0;
    editor.tools.selectedText = 0;
    editor.tools.selectedPicture = 0;
    task.textCount = 0;
    task.pictureCount = 0;
    task.correctFrame = 0;
    openDisplayMode(editor, editor.graphMode);
}

}  // namespace editor::task
