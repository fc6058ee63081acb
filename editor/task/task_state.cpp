// The task in memory, its release and its full redraw.
#include "editor/task/task_state.h"

#include <cassert>
#include <cstring>

#include "editor/shell/menu.h"
#include "editor/shell/text_style.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"

namespace model {

library::Task task;

int16_t selectedFrame = 0;
int16_t selectedPicture = 0;
int16_t selectedText = 0;
int16_t penColour = 12;
uint16_t taskSaved = 1;
int16_t graphDriver = gfx::EGA;
int16_t graphMode = gfx::MODE_EGA_350;

namespace {

// The driver of each display mode.
constexpr int16_t MODE_DRIVERS[] = {gfx::EGA, gfx::EGA, gfx::VGA};

}  // namespace

bool openDisplayMode(int16_t mode) {
    assert(mode >= 0 && mode <= 2 && "openDisplayMode: display mode out of 0..2");
    graphMode = mode;
    graphDriver = MODE_DRIVERS[mode];
    int driver = graphDriver;
    int openMode = graphMode;
    gfx::open(&driver, &openMode, "");
    return gfx::result() == gfx::OK;
}

// The task's palette and the graphics library's are the same 17-byte record.
static_assert(sizeof(library::Palette) == sizeof(gfx::Palette));

void showTaskDisplay() {
    // Opening the graphics system drops the menu font, so the menus are laid out again
    // for the mode in their font; items that then cannot be read leave them right too.
    openDisplayMode(task.mode);
    text::setDisplayMetrics(task.mode);
    menu::layoutAllMenus();
    gfx::Palette palette;
    std::memcpy(&palette, &task.palette, sizeof palette);
    gfx::setAllPalette(&palette);
}

void takeScreenDisplay() {
    task.mode = static_cast<int16_t>(gfx::mode());
    gfx::Palette palette;
    gfx::getPalette(&palette);
    std::memcpy(&task.palette, &palette, sizeof palette);
}

void freeTaskBlocks() {
    library::freeItemBlocks(task);
}

void drawPictures() {
    for (int i = 0; i < task.pictureCount; ++i) {
        const library::Picture& picture = task.pictures[i];
        if (picture.hidden != 0) continue;
        gfx::putImage(picture.x, picture.y, memory::blockAddress(picture.image), gfx::COPY_PUT);
    }
}

void drawTextLine(const library::TextLine& line) {
    text::drawText(line.colour, static_cast<int16_t>(line.x), line.y,
                   reinterpret_cast<const char*>(memory::blockAddress(line.text)));
}

void redrawTask() {
    drawPictures();
    text::selectTextStyle(text::BIOS_FONT);
    for (int i = 0; i < task.textCount; ++i) drawTextLine(task.lines[i]);
    text::selectTextStyle(text::style.smallFontId);
}

void resetTask() {
    freeTaskBlocks();
    selectedFrame = 0;
    task.frameCount = 0;
    selectedText = 0;
    selectedPicture = 0;
    task.textCount = 0;
    task.pictureCount = 0;
    task.correctFrame = 0;
    openDisplayMode(graphMode);
}

}  // namespace model
