// Answer frame commands.
#include "editor/tools/frame_tools.h"

#include "editor/task/outline.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/stepping.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace editor::tools {

namespace {

// Carries out the answer menu's commands on the task's frames: add, choose, mark as correct, move,
// resize and delete. They share the frames array with its count, the selected index, and the index
// of the correct frame, which must be kept in step whenever frames shift. Move and resize are one
// loop, nudgeFrame, applied to different pairs of fields. Commands that change the task clear
// taskSaved, and most set the menu item that comes next.
constexpr int16_t FIRST_FRAME_SIZE = 10;

// Returns a reference into the array, so writes change the task itself. The selected index must
// name an existing frame.
library::AnswerFrame& selected(editor::task::Editor& editor) {
    return editor.task.frames[editor.tools.selectedFrame];
}

// Nudges the pair (the frame's corner or its size) until Enter or Esc, undoing every
// step that would bring the frame's right or bottom edge to the screen's last column
// or row; Esc puts the whole frame back as it was.
void nudgeFrame(editor::task::Editor& editor, int16_t library::AnswerFrame::*first,
                int16_t library::AnswerFrame::*second) {
    library::AnswerFrame& frame = selected(editor);
    // A copy, not a reference: nudgePoint works on the frame's own fields, and Esc needs the
    // values from before the first step.
    const library::AnswerFrame kept = frame;
    editor.taskSaved = false;
    editor::task::repaintScreen(editor);
    for (;;) {
        // Taken anew on each round, so that a refused step loses only itself and not the steps
        // before it.
        const int16_t oldFirst = frame.*first;
        const int16_t oldSecond = frame.*second;
        const uint16_t key = nudgePoint(editor, frame.*first, frame.*second);
        if (key == platform::bios::KEY_ENTER) return;
        if (key == platform::bios::KEY_ESC) {
            frame = kept;
            return;
        }
        // The comparison is strict. With maxX 639 and x 600, a width of 38 ends at 638 and stays,
        // while 39 reaches 639 and is undone. Both fields go back even if only one edge is too
        // far.
        if (!(platform::gfx::maxY() > frame.y + frame.height &&
              platform::gfx::maxX() > frame.x + frame.width)) {
            frame.*first = oldFirst;
            frame.*second = oldSecond;
        }
    }
}

}  // namespace

void addFrame(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    if (task.frameCount == library::MAX_FRAMES) return;
    // The old count is the new frame's index: with 2 frames, index 2 is selected and the count
    // becomes 3. This must come before selected(), which uses that index.
    editor.tools.selectedFrame = task.frameCount++;
    library::AnswerFrame& frame = selected(editor);
    if (editor.tools.selectedFrame == 0) {
        frame.width = frame.height = FIRST_FRAME_SIZE;
        frame.x = frame.y = 0;
    } else {
        // The size and place come from the last frame in the array, whichever was selected before.
        // The new frame therefore lies exactly over it until it is moved, which is the menu item
        // set below.
        const library::AnswerFrame& before = task.frames[editor.tools.selectedFrame - 1];
        frame.width = before.width;
        frame.height = before.height;
        frame.x = before.x;
        frame.y = before.y;
    }
    editor::shell::Menu& answerMenu = editor.ui.menus.answerMenu;
    editor::shell::drawMenuItem(editor.ui, answerMenu, editor::shell::ANSWER_ADD,
                                editor::shell::ItemLook::NORMAL);
    editor.taskSaved = false;
    answerMenu.current = editor::shell::ANSWER_MOVE;
}

void chooseFrame(editor::task::Editor& editor) {
    static const char* const ONLY_ONE[] = {"Ответ пока единственный"_cp866,
                                           "Он выбран по умолчанию"_cp866, nullptr};
    editor::shell::discardMenuBackgrounds(editor.ui);
    editor.ui.menusNeedRedraw = true;
    // With a single frame there is nothing to choose, so the selected index stays as it is.
    if (editor.task.frameCount == 1) {
        editor::shell::showMessage(editor.ui, ONLY_ONE);
        return;
    }
    platform::gfx::clear();
    editor::task::redrawTask(editor);
    chooseByOutline(editor, editor.tools.selectedFrame, editor.task.frameCount,
                    [](const library::Task& task, int16_t index) {
                        return editor::task::outlineOf(task.frames[index]);
                    });
}

void selectFrame(editor::task::Editor& editor) {
    chooseFrame(editor);
    editor.ui.menus.answerMenu.current = editor::shell::ANSWER_MOVE;
}

void markCorrectFrame(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    int16_t& selectedFrame = editor.tools.selectedFrame;
    // chooseFrame works on the selected index, so that index is lent to the choice of the correct
    // frame and given back afterwards.
    const int16_t remembered = selectedFrame;
    const int16_t before = task.correctFrame;
    selectedFrame = task.correctFrame;  // none marked: the choice starts at frame 0
    chooseFrame(editor);
    // The only frame is the correct one, as the message for it says.
    task.correctFrame = task.frameCount == 1 ? 0 : selectedFrame;
    selectedFrame = remembered;
    // Marking the frame that was already correct changes nothing, so the task does not become
    // unsaved.
    if (task.correctFrame != before) editor.taskSaved = false;
    editor.ui.menus.answerMenu.current = editor::shell::ANSWER_SELECT;
}

void deleteFrame(editor::task::Editor& editor) {
    library::Task& task = editor.task;
    int16_t& selectedFrame = editor.tools.selectedFrame;
    // Kept as a value because selectedFrame is a reference and may be changed further down.
    const int16_t deleted = selectedFrame;
    --task.frameCount;
    // The count is already lowered, so i + 1 reaches the old last frame and no further. Deleting
    // frame 1 of 4 moves frames 2 and 3 to places 1 and 2, and a correct mark on 3 must then
    // become 2.
    for (int i = deleted; i < task.frameCount; ++i) task.frames[i] = task.frames[i + 1];
    // The correct mark stays on its frame; with that frame gone no frame is correct
    // until the teacher marks one, unless one frame is left: that one is.
    if (deleted < task.correctFrame)
        --task.correctFrame;
    else if (deleted == task.correctFrame)
        task.correctFrame = library::NO_CORRECT_FRAME;
    // Has to follow the adjustment above: if the correct one of two frames is deleted, the mark is
    // first cleared and then set to 0 for the frame that remains.
    if (task.frameCount <= 1) task.correctFrame = 0;
    editor.taskSaved = false;
    editor::task::repaintScreen(editor);
    // Otherwise the index now names the frame that moved into the gap. After the last of 3 is
    // deleted, index 2 equals the new count and becomes 1.
    if (selectedFrame == task.frameCount) selectedFrame = task.frameCount - 1;
    editor.ui.menus.answerMenu.current = editor::shell::ANSWER_ADD;
}

// The member pointers choose what the keys change: here the corner moves and the size stays, while
// resizeFrame passes width and height.
void moveFrame(editor::task::Editor& editor) {
    nudgeFrame(editor, &library::AnswerFrame::x, &library::AnswerFrame::y);
    editor.ui.menus.answerMenu.current = editor::shell::ANSWER_RESIZE;
}

void resizeFrame(editor::task::Editor& editor) {
    nudgeFrame(editor, &library::AnswerFrame::width, &library::AnswerFrame::height);
    editor.ui.menus.answerMenu.current = editor::shell::ANSWER_SELECT;
}

}  // namespace editor::tools
