// Text line commands.
#include "editor/tools/text_tools.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/task/outline.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/stepping.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/colours/ega_colours.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "platform/text/rom_text.h"

namespace editor::tools {

namespace {

// Adds, chooses, deletes, moves and edits the task's text lines, all through the record that
// editor.tools.selectedText points at. Each record owns a memory block with its characters, and
// its x carries the slant flag beside the coordinate, so arithmetic on x masks the flag off and
// puts it back. Measuring and drawing depend on the font held in ui.style, so the commands switch
// to the BIOS font first. Choosing and moving draw in XOR and put the normal drawing state back
// before they return.
constexpr int RIGHT_EDGE = 640;
constexpr int RIGHT_GAP = 8;  // a line ends this far before the right edge at least
constexpr uint16_t SLANT = platform::text::SLANT_FLAG;

// Does no range check: selectedText must lie in 0 to textCount - 1.
library::TextLine& selected(editor::task::Editor& editor) {
    return editor.task.lines[editor.tools.selectedText];
}

char* textOf(const library::TextLine& line) {
    return reinterpret_cast<char*>(platform::memory::blockAddress(line.text));
}

void romFont(editor::task::Editor& editor) {
    editor::shell::selectTextStyle(editor.ui.style, editor::shell::BIOS_FONT);
}
void menuFont(editor::task::Editor& editor) {
    editor::shell::selectTextStyle(editor.ui.style, editor.ui.style.smallFontId);
}

// Flashes the candidate through the colours while the frames march, until a key waits.
void flashUntilKey(editor::task::Editor& editor, library::TextLine& candidate) {
    editor::task::OutlineStyle& outline = editor.tools.outline;
    const uint16_t own = candidate.colour;
    editor::task::drawFrameOutlines(outline, editor.task, 0);
    uint8_t tick = 0;
    while (!platform::bios::keyWaiting()) {
        // The colour is changed in the record itself because drawTextLine reads it there; after 15
        // it wraps to 0. The record's own colour has to be put back once a key waits, or the
        // flashing would alter the task.
        candidate.colour = static_cast<uint16_t>((candidate.colour + 1) & 15);
        editor::task::drawTextLine(editor.ui.style, candidate);
        editor::task::drawFrameOutlines(outline, editor.task, 1);
        tick = editor::task::waitNextTick(tick);
    }
    editor::task::drawFrameOutlines(outline, editor.task, 0);
    candidate.colour = own;
    editor::task::drawTextLine(editor.ui.style, candidate);
}

// Everything but the selected line, for moving it over the rest in XOR.
void drawAllButSelected(editor::task::Editor& editor) {
    // The selected line is left out because moveTextLine draws it in XOR: a copy already on the
    // screen would cancel against it and stay behind at the old place.
    const library::Task& task = editor.task;
    platform::gfx::clear();
    romFont(editor);
    editor::task::drawPictures(task);
    for (int i = 0; i < task.textCount; ++i)
        if (i != editor.tools.selectedText)
            editor::task::drawTextLine(editor.ui.style, task.lines[i]);
}

// Where a moved line is drawn: x with the slant flag, y and colour.
struct LinePlace {
    // Signed here but unsigned in TextLine; the casts between the two keep the bits, the slant
    // flag included.
    int16_t x = 0;
    int16_t y = 0;
    int16_t colour = 0;
};

void drawLineAt(const editor::shell::TextStyle& style, const LinePlace& place, const char* text) {
    platform::text::drawRomText(static_cast<uint16_t>(place.x), place.y,
                                static_cast<uint16_t>(place.colour), text, style.romFont,
                                style.textLogicOp);
}

// After a key other than Enter and Esc: Tab gives the drawn place the other slant; a
// step that takes the line past the screen's edge is undone; any other point keeps
// the slant last drawn.
void followKey(const editor::shell::TextStyle& style, uint16_t key, const LinePlace& drawn,
               const char* text, int16_t& x, int16_t& y) {
    // On entry x is a plain coordinate, as moveTextLine took the flag off before the nudge, while
    // drawn.x still has it. That is why the flag is toggled or copied from drawn.
    if (key == platform::bios::KEY_TAB) {
        x = static_cast<int16_t>(drawn.x ^ SLANT);
    } else if (platform::gfx::maxX() < x + editor::shell::textWidth(style, text) ||
               platform::gfx::maxY() < y + style.textHeight) {
        // Both coordinates go back, even if only one passed its edge. With maxX 639 and a text 80
        // pixels wide, x 559 is accepted and x 560 is undone.
        x = drawn.x;
        y = drawn.y;
    } else {
        x = static_cast<int16_t>(x | (drawn.x & SLANT));
    }
}

// Enter keeps the place last drawn, Esc the line's own; either is drawn once in replace.
void endMove(editor::shell::TextStyle& style, library::TextLine& line, bool keep,
             const LinePlace& drawn) {
    // The caller has just erased the XOR image, so the line is missing from the screen until this
    // final drawing. The record was not touched during the move, so Esc needs no restoring of it.
    style.textLogicOp = platform::text::LOGIC_REPLACE;
    if (keep) {
        line.x = static_cast<uint16_t>(drawn.x);
        line.y = drawn.y;
        line.colour = static_cast<uint16_t>(drawn.colour);
    }
    editor::task::drawTextLine(style, line);
}

// A colour reads on the background (colour 0) when the contrast ratio of their
// relative luminances, (lighter + 0.05) / (darker + 0.05), is at least this.
constexpr double READABLE_CONTRAST = 3.0;

// Relative luminance from 0 to 1: each component is turned from sRGB to linear light, then
// weighted. The mask keeps the six EGA colour bits, whatever the sign of the palette entry.
double luminance(int8_t ega) {
    constexpr double WEIGHTS[3] = {0.2126, 0.7152, 0.0722};
    const platform::colours::Rgb rgb = platform::colours::egaRgb(ega & 63);
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        const double v = rgb[c] / 255.0;
        sum += WEIGHTS[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(double a, double b) {
    // The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, two equal
    // colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour a new line starts in: wanted when it reads on the background with the
// screen's palette as it now is (a picture may have changed it), else the colour that
// stands out most from the background.
uint16_t readableColour(uint16_t wanted) {
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    const double background = luminance(palette.colors[0]);
    if (contrast(luminance(palette.colors[wanted & 15]), background) >= READABLE_CONTRAST)
        return wanted;
    uint16_t best = wanted;
    // A contrast ratio is at least 1, so colour 1 always replaces this 0 and the result is never
    // the background's number 0. On a tie the lower colour number stays.
    double bestContrast = 0;
    for (uint16_t colour = 1; colour < 16; ++colour) {
        const double c = contrast(luminance(palette.colors[colour]), background);
        if (c > bestContrast) {
            best = colour;
            bestContrast = c;
        }
    }
    return best;
}

}  // namespace

// Appends a record and selects it. The block is allocated before the count grows, so a failure
// leaves the task as it was. The caller must check for room in the lines array and write the text,
// which is not initialised here.
bool appendTextRecord(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    const platform::memory::BlockRef block = platform::memory::allocBlock(TEXT_BLOCK_BYTES);
    if (block == platform::memory::NO_BLOCK) return false;
    editor.tools.selectedText = task.textCount++;
    library::TextLine& line = selected(editor);
    if (editor.tools.selectedText == 0) {
        line.x = 0;
        line.y = 0;
        line.colour = readableColour(FIRST_LINE_COLOUR);
    } else {
        const library::TextLine& before = task.lines[editor.tools.selectedText - 1];
        // Copied whole, so the new line also takes over the slant of the one before it.
        line.x = before.x;
        line.y = before.y;
        line.colour = readableColour(before.colour);
    }
    line.text = block;
    return true;
}

// Measures in the font that ui.style holds, so the BIOS font must be selected before the call. A
// text 80 pixels wide needs 88 with the gap: at x 560 the sum is 648, so x becomes 552 and the
// line ends at 632. The slant flag is kept.
void fitLineToRightEdge(editor::task::Editor& editor) {
    library::TextLine& line = selected(editor);
    const int width = editor::shell::textWidth(editor.ui.style, textOf(line)) + RIGHT_GAP;
    if ((line.x & ~SLANT) + width >= RIGHT_EDGE)
        line.x = static_cast<uint16_t>((RIGHT_EDGE - width) | (line.x & SLANT));
}

void addTextLine(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    editor::shell::Ui& ui = editor.ui;
    if (task.textCount == library::MAX_LINES) return;
    editor::shell::discardMenuBackgrounds(ui);
    if (!appendTextRecord(editor)) return;
    char* text = textOf(selected(editor));
    text[0] = '\0';
    romFont(editor);
    // The longest input in characters: with maxX 639 and a space 8 pixels wide, 628 / 8 gives 78.
    const auto width = static_cast<int16_t>((platform::gfx::maxX() - 11) /
                                            editor::shell::textWidth(ui.style, " "));
    if (editor::shell::editLine(ui, text, "Введите новую строку"_cp866, nullptr, width) == 0) {
        // Takes the append back: the block is freed while the record is still selected, then the
        // count drops. The selection falls on the last remaining line, or becomes -1 when there is
        // none.
        platform::memory::freeBlock(selected(editor).text);
        selected(editor).text = platform::memory::NO_BLOCK;
        --task.textCount;
        editor.tools.selectedText = static_cast<int16_t>(task.textCount - 1);
        menuFont(editor);
        return;
    }
    fitLineToRightEdge(editor);
    platform::gfx::clear();
    editor::task::redrawTask(editor);
    editor.taskSaved = false;
    ui.menusNeedRedraw = true;
    ui.menus.textMenu.current = editor::shell::TEXT_MOVE;
}

void selectTextLine(editor::task::Editor& editor) {
    int16_t& selectedText = editor.tools.selectedText;
    if (editor.task.textCount < 2) return;
    editor::task::repaintScreen(editor);
    romFont(editor);
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    // The stepping changes selectedText itself, since selected() must return the candidate that
    // flashes; Esc therefore needs the old value.
    const int16_t remembered = selectedText;
    for (;;) {
        flashUntilKey(editor, selected(editor));
        // flashUntilKey only sees that a key waits. Reading it here empties it from the buffer,
        // otherwise the next candidate's flashing would end at once.
        const uint16_t key = platform::bios::readKey();
        if (key == platform::bios::KEY_ENTER) break;
        if (key == platform::bios::KEY_ESC) {
            selectedText = remembered;
            break;
        }
        selectedText = stepCandidate(selectedText, editor.task.textCount, key);
    }
    // Write mode and line style are shared by later line drawing, so both leave here in their
    // plain state.
    platform::gfx::setWriteMode(platform::gfx::COPY_PUT);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 1, platform::gfx::NORM_WIDTH);
    editor.ui.menus.textMenu.current = editor::shell::TEXT_MOVE;
}

void deleteTextLine(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    platform::memory::freeBlock(selected(editor).text);
    for (int i = editor.tools.selectedText; i + 1 < task.textCount; ++i)
        task.lines[i] = task.lines[i + 1];
    --task.textCount;
    // The vacated record still names the block that has moved down with its line; clearing it
    // keeps one owner for each block.
    task.lines[task.textCount].text = platform::memory::NO_BLOCK;
    editor.taskSaved = false;
    romFont(editor);
    editor::task::repaintScreen(editor);
    editor.ui.menus.textMenu.current = editor::shell::TEXT_ADD;
}

void moveTextLine(editor::task::Editor& editor) {
    editor::shell::TextStyle& style = editor.ui.style;
    int16_t& penColour = editor.tools.penColour;
    editor::shell::discardMenuBackgrounds(editor.ui);
    editor.ui.menusNeedRedraw = true;
    editor.taskSaved = false;
    library::TextLine& line = selected(editor);
    const char* text = textOf(line);
    auto x = static_cast<int16_t>(line.x);
    int16_t y = line.y;
    // Nudging recolours through the pen colour, so it starts from the line's own.
    penColour = static_cast<int16_t>(line.colour);
    drawAllButSelected(editor);
    style.textLogicOp = platform::text::LOGIC_XOR;
    for (;;) {
        // Remembers exactly what is drawn: the same drawing repeated in XOR after the key removes
        // it, though x, y and the pen colour may have changed by then.
        const LinePlace drawn{x, y, penColour};
        drawLineAt(style, drawn, text);
        // nudgePoint checks x against the nudge range as a plain number, so the slant flag must be
        // off; followKey puts it back from drawn.
        x = static_cast<int16_t>(x & ~SLANT);
        const uint16_t key = nudgePoint(editor, x, y);
        drawLineAt(style, drawn, text);
        if (key == platform::bios::KEY_ENTER || key == platform::bios::KEY_ESC) {
            endMove(style, line, key == platform::bios::KEY_ENTER, drawn);
            break;
        }
        followKey(style, key, drawn, text, x, y);
    }
    editor.ui.menus.textMenu.current = editor::shell::TEXT_ADD;
}

void editTextLine(editor::task::Editor& editor) {
    romFont(editor);
    // The text is edited in place in the line's own block. A result of 0 skips the refit and the
    // repaint.
    if (editor::shell::editLine(editor.ui, textOf(selected(editor)), "Редактирование"_cp866,
                                nullptr, LINE_MAX_CHARS) != 0) {
        fitLineToRightEdge(editor);
        editor::task::repaintScreen(editor);
    }
    editor.taskSaved = false;
    menuFont(editor);
    editor.ui.menus.textMenu.current = editor::shell::TEXT_MOVE;
}

}  // namespace editor::tools
