// Text line commands.
#include "editor/tools/text_tools.h"

#include <cstring>

#include "editor/shell/line_input.h"
#include "editor/shell/menus.h"
#include "editor/shell/text_style.h"
#include "editor/task/outline.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/stepping.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "platform/text/rom_text.h"

namespace tools {

namespace {

constexpr int RIGHT_EDGE = 640;
constexpr int RIGHT_GAP = 8;  // a line ends this far before the right edge at least
constexpr uint16_t SLANT = text::SLANT_FLAG;

library::Task& task = model::task;

library::TextLine& selected() {
    return task.lines[model::selectedText];
}

char* textOf(const library::TextLine& line) {
    return reinterpret_cast<char*>(memory::blockAddress(line.text));
}

void romFont() {
    text::selectTextStyle(text::BIOS_FONT);
}
void menuFont() {
    text::selectTextStyle(text::style.smallFontId);
}

void repaintScreen() {
    menu::discardMenuBackgrounds();
    menu::menusNeedRedraw = 1;
    gfx::clear();
    model::redrawTask();
}

// Flashes the candidate through the colours while the frames march, until a key waits.
void flashUntilKey(library::TextLine& candidate) {
    const uint16_t own = candidate.colour;
    drawFrameOutlines(0);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        candidate.colour = static_cast<uint16_t>((candidate.colour + 1) & 15);
        model::drawTextLine(candidate);
        drawFrameOutlines(1);
        tick = waitNextTick(tick);
    }
    drawFrameOutlines(0);
    candidate.colour = own;
    model::drawTextLine(candidate);
}

// Everything but the selected line, for moving it over the rest in XOR.
void drawAllButSelected() {
    gfx::clear();
    romFont();
    model::drawPictures();
    for (int i = 0; i < task.textCount; ++i)
        if (i != model::selectedText) model::drawTextLine(task.lines[i]);
}

// Where a moved line is drawn: x with the slant flag, y and colour.
struct LinePlace {
    int16_t x = 0;
    int16_t y = 0;
    int16_t colour = 0;
};

void drawLineAt(const LinePlace& place, const char* text) {
    text::drawRomText(static_cast<uint16_t>(place.x), place.y, static_cast<uint16_t>(place.colour),
                      text, text::style.romFont, text::style.textLogicOp);
}

// After a key other than Enter and Esc: Tab gives the drawn place the other slant; a
// step that takes the line past the screen's edge is undone; any other point keeps
// the slant last drawn.
void followKey(uint16_t key, const LinePlace& drawn, const char* text, int16_t& x, int16_t& y) {
    if (key == bios::KEY_TAB) {
        x = static_cast<int16_t>(drawn.x ^ SLANT);
    } else if (gfx::maxX() < x + text::textWidth(text) ||
               gfx::maxY() < y + text::style.textHeight) {
        x = drawn.x;
        y = drawn.y;
    } else {
        x = static_cast<int16_t>(x | (drawn.x & SLANT));
    }
}

// Enter keeps the place last drawn, Esc the line's own; either is drawn once in replace.
void endMove(library::TextLine& line, bool keep, const LinePlace& drawn) {
    text::style.textLogicOp = text::LOGIC_REPLACE;
    if (keep) {
        line.x = static_cast<uint16_t>(drawn.x);
        line.y = drawn.y;
        line.colour = static_cast<uint16_t>(drawn.colour);
    }
    model::drawTextLine(line);
}

}  // namespace

bool appendTextRecord() {
    const memory::BlockRef block = memory::allocBlock(TEXT_BLOCK_BYTES);
    if (block == memory::NO_BLOCK) return false;
    model::selectedText = task.textCount++;
    library::TextLine& line = selected();
    if (model::selectedText == 0) {
        line.x = 0;
        line.y = 0;
        line.colour = FIRST_LINE_COLOUR;
    } else {
        const library::TextLine& before = task.lines[model::selectedText - 1];
        line.x = before.x;
        line.y = before.y;
        line.colour = before.colour;
    }
    line.text = block;
    return true;
}

void fitLineToRightEdge() {
    library::TextLine& line = selected();
    const int width = text::textWidth(textOf(line)) + RIGHT_GAP;
    if ((line.x & ~SLANT) + width >= RIGHT_EDGE)
        line.x = static_cast<uint16_t>((RIGHT_EDGE - width) | (line.x & SLANT));
}

void addTextLine() {
    if (task.textCount == library::MAX_LINES) return;
    menu::discardMenuBackgrounds();
    if (!appendTextRecord()) return;
    char* text = textOf(selected());
    text[0] = '\0';
    romFont();
    const auto width = static_cast<int16_t>((gfx::maxX() - 11) / text::textWidth(" "));
    if (dialog::editLine(text, "Введите новую строку"_cp866, nullptr, width) == 0) {
        memory::freeBlock(selected().text);
        selected().text = memory::NO_BLOCK;
        --task.textCount;
        model::selectedText = static_cast<int16_t>(task.textCount - 1);
        menuFont();
        return;
    }
    fitLineToRightEdge();
    gfx::clear();
    model::redrawTask();
    model::taskSaved = 0;
    menu::menusNeedRedraw = 1;
    menu::textMenu.current = menu::TEXT_MOVE;
}

void selectTextLine() {
    if (task.textCount < 2) return;
    repaintScreen();
    romFont();
    gfx::setWriteMode(gfx::XOR_PUT);
    const int16_t remembered = model::selectedText;
    for (;;) {
        flashUntilKey(selected());
        const uint16_t key = bios::readKey();
        if (key == bios::KEY_ENTER) break;
        if (key == bios::KEY_ESC) {
            model::selectedText = remembered;
            break;
        }
        model::selectedText = stepCandidate(model::selectedText, task.textCount, key);
    }
    gfx::setWriteMode(gfx::COPY_PUT);
    gfx::setLineStyle(gfx::SOLID_LINE, 1, gfx::NORM_WIDTH);
    menu::textMenu.current = menu::TEXT_MOVE;
}

void deleteTextLine() {
    memory::freeBlock(selected().text);
    for (int i = model::selectedText; i + 1 < task.textCount; ++i)
        task.lines[i] = task.lines[i + 1];
    --task.textCount;
    task.lines[task.textCount].text = memory::NO_BLOCK;
    model::taskSaved = 0;
    romFont();
    repaintScreen();
    menu::textMenu.current = menu::TEXT_ADD;
}

void moveTextLine() {
    menu::discardMenuBackgrounds();
    menu::menusNeedRedraw = 1;
    model::taskSaved = 0;
    library::TextLine& line = selected();
    const char* text = textOf(line);
    auto x = static_cast<int16_t>(line.x);
    int16_t y = line.y;
    model::penColour = static_cast<int16_t>(line.colour);
    drawAllButSelected();
    text::style.textLogicOp = text::LOGIC_XOR;
    for (;;) {
        const LinePlace drawn{x, y, model::penColour};
        drawLineAt(drawn, text);
        x = static_cast<int16_t>(x & ~SLANT);
        const uint16_t key = nudgePoint(x, y);
        drawLineAt(drawn, text);
        if (key == bios::KEY_ENTER || key == bios::KEY_ESC) {
            endMove(line, key == bios::KEY_ENTER, drawn);
            break;
        }
        followKey(key, drawn, text, x, y);
    }
    menu::textMenu.current = menu::TEXT_ADD;
}

void editTextLine() {
    romFont();
    if (dialog::editLine(textOf(selected()), "Редактирование"_cp866, nullptr, LINE_MAX_CHARS) !=
        0) {
        fitLineToRightEdge();
        repaintScreen();
    }
    model::taskSaved = 0;
    menuFont();
    menu::textMenu.current = menu::TEXT_MOVE;
}

}  // namespace tools
