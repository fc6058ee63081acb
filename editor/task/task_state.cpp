// The task in memory, its release and its full redraw.
#include "editor/task/task_state.h"

#include <cassert>
#include <cstring>

#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"

namespace model {
namespace {

// The driver of each display mode.
constexpr int16_t MODE_DRIVERS[] = {gfx::EGA, gfx::EGA, gfx::VGA};

// The task's palette and the graphics library's are the same 17-byte record.
static_assert(sizeof(library::Palette) == sizeof(gfx::Palette));

}  // namespace

bool openDisplayMode(editor::Editor& editor, int16_t mode) {
    assert(mode >= 0 && mode <= 2 && "openDisplayMode: display mode out of 0..2");
    editor.graphMode = mode;
    editor.graphDriver = MODE_DRIVERS[mode];
    int driver = editor.graphDriver;
    int openMode = editor.graphMode;
    gfx::open(&driver, &openMode, "");
    return gfx::result() == gfx::OK;
}

void showTaskDisplay(editor::Editor& editor) {
    // Opening the graphics system drops the menu font, so the menus are laid out again
    // for the mode in their font; items that then cannot be read leave them right too.
    const int16_t mode = editor.task.mode;
    openDisplayMode(editor, mode);
    text::setDisplayMetrics(editor.ui.style, mode);
    menu::layoutAllMenus(editor.ui);
    gfx::Palette palette;
    std::memcpy(&palette, &editor.task.palette, sizeof palette);
    gfx::setAllPalette(&palette);
}

void takeScreenDisplay(library::Task& task) {
    task.mode = static_cast<int16_t>(gfx::mode());
    gfx::Palette palette;
    gfx::getPalette(&palette);
    std::memcpy(&task.palette, &palette, sizeof palette);
}

void drawPictures(const library::Task& task) {
    for (int i = 0; i < task.pictureCount; ++i) {
        const library::Picture& picture = task.pictures[i];
        if (picture.hidden != 0) continue;
        gfx::putImage(picture.x, picture.y, memory::blockAddress(picture.image), gfx::COPY_PUT);
    }
}

void drawTextLine(const text::TextStyle& style, const library::TextLine& line) {
    text::drawText(style, line.colour, static_cast<int16_t>(line.x), line.y,
                   reinterpret_cast<const char*>(memory::blockAddress(line.text)));
}

void redrawTask(editor::Editor& editor) {
    const library::Task& task = editor.task;
    text::TextStyle& style = editor.ui.style;
    drawPictures(task);
    text::selectTextStyle(style, text::BIOS_FONT);
    for (int i = 0; i < task.textCount; ++i) drawTextLine(style, task.lines[i]);
    text::selectTextStyle(style, style.smallFontId);
}

void repaintScreen(editor::Editor& editor) {
    menu::discardMenuBackgrounds(editor.ui);
    editor.ui.menusNeedRedraw = true;
    gfx::clear();
    redrawTask(editor);
}

void resetTask(editor::Editor& editor) {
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

}  // namespace model
