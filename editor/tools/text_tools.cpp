// Text line commands.
#include "editor/tools/text_tools.h"

#include <cstring>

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

library::TextLine& selected(editor::Editor& editor) {
    return editor.task.lines[editor.tools.selectedText];
}

char* textOf(const library::TextLine& line) {
    return reinterpret_cast<char*>(memory::blockAddress(line.text));
}

void romFont(editor::Editor& editor) {
    text::selectTextStyle(editor.ui.style, text::BIOS_FONT);
}
void menuFont(editor::Editor& editor) {
    text::selectTextStyle(editor.ui.style, editor.ui.style.smallFontId);
}

// Flashes the candidate through the colours while the frames march, until a key waits.
void flashUntilKey(editor::Editor& editor, library::TextLine& candidate) {
    OutlineStyle& outline = editor.tools.outline;
    const uint16_t own = candidate.colour;
    drawFrameOutlines(outline, editor.task, 0);
    uint8_t tick = 0;
    while (!bios::keyWaiting()) {
        candidate.colour = static_cast<uint16_t>((candidate.colour + 1) & 15);
        model::drawTextLine(editor.ui.style, candidate);
        drawFrameOutlines(outline, editor.task, 1);
        tick = waitNextTick(tick);
    }
    drawFrameOutlines(outline, editor.task, 0);
    candidate.colour = own;
    model::drawTextLine(editor.ui.style, candidate);
}

// Everything but the selected line, for moving it over the rest in XOR.
void drawAllButSelected(editor::Editor& editor) {
    const library::Task& task = editor.task;
    gfx::clear();
    romFont(editor);
    model::drawPictures(task);
    for (int i = 0; i < task.textCount; ++i)
        if (i != editor.tools.selectedText) model::drawTextLine(editor.ui.style, task.lines[i]);
}

// Where a moved line is drawn: x with the slant flag, y and colour.
struct LinePlace {
    int16_t x = 0;
    int16_t y = 0;
    int16_t colour = 0;
};

void drawLineAt(const text::TextStyle& style, const LinePlace& place, const char* text) {
    text::drawRomText(static_cast<uint16_t>(place.x), place.y, static_cast<uint16_t>(place.colour),
                      text, style.romFont, style.textLogicOp);
}

// After a key other than Enter and Esc: Tab gives the drawn place the other slant; a
// step that takes the line past the screen's edge is undone; any other point keeps
// the slant last drawn.
void followKey(const text::TextStyle& style, uint16_t key, const LinePlace& drawn, const char* text,
               int16_t& x, int16_t& y) {
    if (key == bios::KEY_TAB) {
        x = static_cast<int16_t>(drawn.x ^ SLANT);
    } else if (gfx::maxX() < x + text::textWidth(style, text) ||
               gfx::maxY() < y + style.textHeight) {
        x = drawn.x;
        y = drawn.y;
    } else {
        x = static_cast<int16_t>(x | (drawn.x & SLANT));
    }
}

// Enter keeps the place last drawn, Esc the line's own; either is drawn once in replace.
void endMove(text::TextStyle& style, library::TextLine& line, bool keep, const LinePlace& drawn) {
    style.textLogicOp = text::LOGIC_REPLACE;
    if (keep) {
        line.x = static_cast<uint16_t>(drawn.x);
        line.y = drawn.y;
        line.colour = static_cast<uint16_t>(drawn.colour);
    }
    model::drawTextLine(style, line);
}

}  // namespace

bool appendTextRecord(editor::Editor& editor) {
    library::Task& task = editor.task;
    const memory::BlockRef block = memory::allocBlock(TEXT_BLOCK_BYTES);
    if (block == memory::NO_BLOCK) return false;
    editor.tools.selectedText = task.textCount++;
    library::TextLine& line = selected(editor);
    if (editor.tools.selectedText == 0) {
        line.x = 0;
        line.y = 0;
        line.colour = FIRST_LINE_COLOUR;
    } else {
        const library::TextLine& before = task.lines[editor.tools.selectedText - 1];
        line.x = before.x;
        line.y = before.y;
        line.colour = before.colour;
    }
    line.text = block;
    return true;
}

void fitLineToRightEdge(editor::Editor& editor) {
    library::TextLine& line = selected(editor);
    const int width = text::textWidth(editor.ui.style, textOf(line)) + RIGHT_GAP;
    if ((line.x & ~SLANT) + width >= RIGHT_EDGE)
        line.x = static_cast<uint16_t>((RIGHT_EDGE - width) | (line.x & SLANT));
}

void addTextLine(editor::Editor& editor) {
    library::Task& task = editor.task;
    shell::Ui& ui = editor.ui;
    if (task.textCount == library::MAX_LINES) return;
    menu::discardMenuBackgrounds(ui);
    if (!appendTextRecord(editor)) return;
    char* text = textOf(selected(editor));
    text[0] = '\0';
    romFont(editor);
    const auto width = static_cast<int16_t>((gfx::maxX() - 11) / text::textWidth(ui.style, " "));
    if (dialog::editLine(ui, text, "Введите новую строку"_cp866, nullptr, width) == 0) {
        memory::freeBlock(selected(editor).text);
        selected(editor).text = memory::NO_BLOCK;
        --task.textCount;
        editor.tools.selectedText = static_cast<int16_t>(task.textCount - 1);
        menuFont(editor);
        return;
    }
    fitLineToRightEdge(editor);
    gfx::clear();
    model::redrawTask(editor);
    editor.taskSaved = false;
    ui.menusNeedRedraw = true;
    ui.menus.textMenu.current = menu::TEXT_MOVE;
}

void selectTextLine(editor::Editor& editor) {
    int16_t& selectedText = editor.tools.selectedText;
    if (editor.task.textCount < 2) return;
    model::repaintScreen(editor);
    romFont(editor);
    gfx::setWriteMode(gfx::XOR_PUT);
    const int16_t remembered = selectedText;
    for (;;) {
        flashUntilKey(editor, selected(editor));
        const uint16_t key = bios::readKey();
        if (key == bios::KEY_ENTER) break;
        if (key == bios::KEY_ESC) {
            selectedText = remembered;
            break;
        }
        selectedText = stepCandidate(selectedText, editor.task.textCount, key);
    }
    gfx::setWriteMode(gfx::COPY_PUT);
    gfx::setLineStyle(gfx::SOLID_LINE, 1, gfx::NORM_WIDTH);
    editor.ui.menus.textMenu.current = menu::TEXT_MOVE;
}

void deleteTextLine(editor::Editor& editor) {
    library::Task& task = editor.task;
    memory::freeBlock(selected(editor).text);
    for (int i = editor.tools.selectedText; i + 1 < task.textCount; ++i)
        task.lines[i] = task.lines[i + 1];
    --task.textCount;
    task.lines[task.textCount].text = memory::NO_BLOCK;
    editor.taskSaved = false;
    romFont(editor);
    model::repaintScreen(editor);
    editor.ui.menus.textMenu.current = menu::TEXT_ADD;
}

void moveTextLine(editor::Editor& editor) {
    text::TextStyle& style = editor.ui.style;
    int16_t& penColour = editor.tools.penColour;
    menu::discardMenuBackgrounds(editor.ui);
    editor.ui.menusNeedRedraw = true;
    editor.taskSaved = false;
    library::TextLine& line = selected(editor);
    const char* text = textOf(line);
    auto x = static_cast<int16_t>(line.x);
    int16_t y = line.y;
    penColour = static_cast<int16_t>(line.colour);
    drawAllButSelected(editor);
    style.textLogicOp = text::LOGIC_XOR;
    for (;;) {
        const LinePlace drawn{x, y, penColour};
        drawLineAt(style, drawn, text);
        x = static_cast<int16_t>(x & ~SLANT);
        const uint16_t key = nudgePoint(editor, x, y);
        drawLineAt(style, drawn, text);
        if (key == bios::KEY_ENTER || key == bios::KEY_ESC) {
            endMove(style, line, key == bios::KEY_ENTER, drawn);
            break;
        }
        followKey(style, key, drawn, text, x, y);
    }
    editor.ui.menus.textMenu.current = menu::TEXT_ADD;
}

void editTextLine(editor::Editor& editor) {
    romFont(editor);
    if (dialog::editLine(editor.ui, textOf(selected(editor)), "Редактирование"_cp866, nullptr,
                         LINE_MAX_CHARS) != 0) {
        fitLineToRightEdge(editor);
        model::repaintScreen(editor);
    }
    editor.taskSaved = false;
    menuFont(editor);
    editor.ui.menus.textMenu.current = menu::TEXT_MOVE;
}

}  // namespace tools
