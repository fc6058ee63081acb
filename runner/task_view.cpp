/*
 * Decides whether a task can be shown and draws it. outlineShowable holds the one rule, used both
 * on an outline skimmed from the file and on a fully loaded record, so the two checks cannot drift
 * apart. A record should pass taskShowable before viewTask and drawTask get it.
 */
#include "runner/task_view.h"

#include <cassert>
#include <cstring>

#include "library/showable.h"
#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"
#include "platform/text/rom_text.h"

namespace runner {

namespace {

// Indexed by the task's mode without a range check, so taskFont may be given only 0, 1 or 2.
constexpr uint8_t GLYPH_HEIGHTS[3] = {8, 14, 16};

}  // namespace

bool outlineShowable(const library::RecordOutline& task) {
    return library::checkShowable(task).fault == library::ShowFault::NONE;
}

bool taskShowable(const uint8_t* record, uint32_t size) {
    TaskView task;
    return library::viewRecord(record, size, &task) == 0 && outlineShowable(task);
}

TaskView viewTask(const uint8_t* record, uint32_t size) {
    TaskView task;
    int walked = library::viewRecord(record, size, &task);
    // With NDEBUG defined this check vanishes, and an unsound record would go on to the drawing
    // unnoticed.
    assert(walked == 0 && task.frameCount > 0 && "only records that taskShowable took are put");
    return task;
}

platform::text::RomFont taskFont(int mode) {
    platform::text::RomFont font;
    font.table = platform::bios::characterTable();
    font.tableRows = platform::bios::charHeight();
    font.glyphHeight = GLYPH_HEIGHTS[mode];
    return font;
}

void drawTask(const TaskView& task, const platform::text::RomFont& font) {
    platform::gfx::Palette palette;
    std::memcpy(&palette, &task.palette, sizeof palette);  // the same 17-byte record
    platform::gfx::setAllPalette(&palette);
    platform::gfx::clear();
    // Pictures overwrite what lies under them, so a later one covers an earlier one, and the text
    // drawn last stays on top.
    for (int i = 0; i < task.pictureCount; ++i) {
        const library::PictureEntry& picture = task.pictures[i];
        platform::gfx::putImage(picture.x, picture.y, picture.image, platform::gfx::COPY_PUT);
    }
    for (int i = 0; i < task.lineCount; ++i) {
        const library::LineEntry& line = task.lines[i];
        // Only the low byte of the colour is used: 0x0107 draws in 7.
        platform::text::drawRomText(line.x, line.y, line.colour & 0xFF, line.text, font,
                                    platform::text::LOGIC_REPLACE);
    }
}

platform::gfx::Rect frameRect(const TaskView& task, int frame) {
    const library::AnswerFrame& f = task.frames[frame];
    return {.x = f.x, .y = f.y, .width = f.width, .height = f.height};
}

}  // namespace runner
