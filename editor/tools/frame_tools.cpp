// Answer frame commands.
#include "editor/tools/frame_tools.h"

#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/task/outline.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/stepping.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace tools {

namespace {

constexpr int16_t FIRST_FRAME_SIZE = 10;

library::Task& task = model::task;

library::AnswerFrame& selected() {
    return task.frames[model::selectedFrame];
}

void repaintScreen() {
    menu::discardMenuBackgrounds();
    menu::menusNeedRedraw = 1;
    gfx::clear();
    model::redrawTask();
}

// Nudges the pair (the frame's corner or its size) until Enter or Esc, undoing every
// step that would bring the frame's right or bottom edge to the screen's last column
// or row; Esc puts the whole frame back as it was.
void nudgeFrame(int16_t library::AnswerFrame::*first, int16_t library::AnswerFrame::*second) {
    library::AnswerFrame& frame = selected();
    const library::AnswerFrame kept = frame;
    model::taskSaved = 0;
    repaintScreen();
    for (;;) {
        const int16_t oldFirst = frame.*first;
        const int16_t oldSecond = frame.*second;
        const uint16_t key = nudgePoint(frame.*first, frame.*second);
        if (key == bios::KEY_ENTER) return;
        if (key == bios::KEY_ESC) {
            frame = kept;
            return;
        }
        if (!(gfx::maxY() > frame.y + frame.height && gfx::maxX() > frame.x + frame.width)) {
            frame.*first = oldFirst;
            frame.*second = oldSecond;
        }
    }
}

}  // namespace

void addFrame() {
    if (task.frameCount == library::MAX_FRAMES) return;
    model::selectedFrame = task.frameCount++;
    library::AnswerFrame& frame = selected();
    if (model::selectedFrame == 0) {
        frame.width = frame.height = FIRST_FRAME_SIZE;
        frame.x = frame.y = 0;
    } else {
        const library::AnswerFrame& before = task.frames[model::selectedFrame - 1];
        frame.width = before.width;
        frame.height = before.height;
        frame.x = before.x;
        frame.y = before.y;
    }
    menu::drawMenuItem(menu::answerMenu, menu::ANSWER_ADD, menu::ItemLook::NORMAL);
    model::taskSaved = 0;
    menu::answerMenu.current = menu::ANSWER_MOVE;
}

void chooseFrame() {
    static const char* const ONLY_ONE[] = {"Ответ пока единственный"_cp866,
                                           "Он выбран по умолчанию"_cp866, nullptr};
    menu::discardMenuBackgrounds();
    menu::menusNeedRedraw = 1;
    if (task.frameCount == 1) {
        dialog::showMessage(ONLY_ONE);
        return;
    }
    gfx::clear();
    model::redrawTask();
    chooseByOutline(model::selectedFrame, task.frameCount,
                    [](int16_t index) { return outlineOf(task.frames[index]); });
}

void selectFrame() {
    chooseFrame();
    menu::answerMenu.current = menu::ANSWER_MOVE;
}

void markCorrectFrame() {
    const int16_t remembered = model::selectedFrame;
    const int16_t before = task.correctFrame;
    model::selectedFrame = task.correctFrame;
    chooseFrame();
    // The only frame is the correct one, as the message for it says.
    task.correctFrame = task.frameCount == 1 ? 0 : model::selectedFrame;
    model::selectedFrame = remembered;
    if (task.correctFrame != before) model::taskSaved = 0;
    menu::answerMenu.current = menu::ANSWER_SELECT;
}

void deleteFrame() {
    const int16_t deleted = model::selectedFrame;
    --task.frameCount;
    for (int i = deleted; i < task.frameCount; ++i) task.frames[i] = task.frames[i + 1];
    // A correct-frame number the frames no longer reach follows the frame it named, or
    // falls back to frame 0 when that one was deleted.
    if (task.correctFrame >= task.frameCount)
        task.correctFrame = deleted < task.correctFrame && task.correctFrame - 1 < task.frameCount
                                ? static_cast<int16_t>(task.correctFrame - 1)
                                : 0;
    model::taskSaved = 0;
    repaintScreen();
    if (model::selectedFrame == task.frameCount) model::selectedFrame = task.frameCount - 1;
    menu::answerMenu.current = menu::ANSWER_ADD;
}

void moveFrame() {
    nudgeFrame(&library::AnswerFrame::x, &library::AnswerFrame::y);
    menu::answerMenu.current = menu::ANSWER_RESIZE;
}

void resizeFrame() {
    nudgeFrame(&library::AnswerFrame::width, &library::AnswerFrame::height);
    menu::answerMenu.current = menu::ANSWER_SELECT;
}

}  // namespace tools
