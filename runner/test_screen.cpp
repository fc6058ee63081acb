/*
 * Runs one task of a test on the graphics screen, from its title to the recorded answer. runTask
 * opens graphics, shows the title, draws the task, starts the countdown and hands over to the
 * choice loop, whose outcome then goes into the running totals, the choice entry and the journal.
 * The totals in test carry over between tasks: the seconds used so far shorten both the time shown
 * in the title and the next countdown.
 */
#include "runner/test_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/timebase.h"
#include "runner/centred_text.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/countdown.h"
#include "runner/frame_highlight.h"
#include "runner/journal.h"
#include "runner/task_view.h"
#include "runner/teacher_code.h"

namespace runner {

TestState test;

namespace {

constexpr int16_t SECONDS_SHOWN_MAX = 999;  // the results cell has three columns

// Waits until the clock has passed one whole second without looking at the keyboard;
// keys typed now stay waiting (the choice throws them away).
void waitOneSecond() {
    timebase::pause(timebase::nowMs() + 1000);
}

int openTaskGraphics(int mode) {
    int driver = gfx::EGA;
    // Graphics left open by the previous task are closed before the mode is opened again.
    if (test.graphicsOpen) gfx::close();
    test.graphicsOpen = true;
    gfx::open(&driver, &mode, "");
    int error = gfx::result();
    if (error == gfx::OK) return 0;
    dos::printConsoleText("%s\n", gfx::errorMessage(error));
    return -1;
}

void showTitle(int position) {
    int cx = gfx::maxX() / 2;
    int cy = gfx::maxY() / 2;
    char text[80];
    std::snprintf(text, sizeof text, "Задача N%d"_cp866, position + 1);
    gfx::setColor(gfx::maxColor());
    drawCentredText(cx, cy, 3, text);
    int tasksLeft = config.manyTask - position;
    // The smaller of the test's remaining time and the full allowance of the remaining tasks: with
    // 100 seconds left and 3 tasks of 60, it shows 100, not 180.
    unsigned long timeLeft = std::min(int32_t{config.totalTime} - test.usedSeconds,
                                      int32_t{tasksLeft} * config.taskTime);
    bool last = position + 1 == config.manyTask;
    std::snprintf(text, sizeof text, "Осталось %lu сек на решение %u задач%c"_cp866, timeLeft,
                  static_cast<unsigned>(tasksLeft), last ? "и"_cp866[0] : ' ');
    gfx::setColor(1);
    drawCentredText(cx, cy + 3 * gfx::textHeight("O"), 2, text);
    waitOneSecond();
}

// The first frame to mark: drawn once more when the first draw hit the correct one.
int firstFrame(const TaskView& task) {
    int k = drawRandom() % task.frameCount;
    // The second draw is not checked, so the correct frame can still be marked first.
    if (k == task.correctFrame) k = drawRandom() % task.frameCount;
    return k;
}

void discardKeys() {
    while (bios::keyWaiting()) bios::readKey();
}

void verdict(int pattern, int colour, const char* text) {
    gfx::setFillStyle(pattern, colour);
    showVerdict(text);
    waitOneSecond();
}

// The choice loop: the outcome for the entry, or -1 on Esc.
int takeAnswer(const TaskView& task) {
    int k = firstFrame(task);
    for (;;) {
        int key = highlightFrame(frameRect(task, k));
        if (key < 0) return OUTCOME_TIMEOUT;
        if (key == bios::KEY_ESC && teacherCodeSet()) continue;  // only the teacher ends
        if (key == bios::KEY_ESC) return -1;
        if (key == bios::KEY_ENTER) break;
        // Any other key moves the mark on one frame and wraps: with 4 frames, 3 is followed by 0.
        k = (k + 1) % task.frameCount;
    }
    return k == task.correctFrame ? OUTCOME_CORRECT : k;
}

void showVerdictOf(int outcome) {
    if (config.showYes != 1 || outcome == OUTCOME_TIMEOUT) return;
    if (outcome == OUTCOME_CORRECT)
        verdict(gfx::INTERLEAVE_FILL, 1, "Верно!"_cp866);
    else
        verdict(gfx::CLOSE_DOT_FILL, gfx::maxColor(), "Ответ неверный"_cp866);
}

}  // namespace

int runTask(const uint8_t* record, uint32_t size, int position) {
    TaskView task = viewTask(record, size);
    if (openTaskGraphics(task.mode) != 0) return -1;
    useTaskFont(task.mode);
    showTitle(position);
    drawTask(task);
    startCountdown(
        static_cast<int16_t>(std::min<int>(config.totalTime - test.usedSeconds, config.taskTime)));
    // Keys typed during the title must go, or an early Enter would choose a frame at once.
    discardKeys();
    int outcome = takeAnswer(task);
    // Esc returns before the totals, the entry and the journal are touched.
    if (outcome < 0) {
        gfx::close();
        return -1;
    }
    if (outcome == OUTCOME_CORRECT) ++test.correctCount;
    test.usedSeconds = static_cast<int16_t>(test.usedSeconds + countdown.taskSeconds);
    ChoiceEntry& entry = choiceEntry(position);
    // Only the entry is capped: 1200 seconds are stored as 999, while usedSeconds grows by 1200.
    entry.seconds = std::min(countdown.taskSeconds, SECONDS_SHOWN_MAX);
    entry.outcome = static_cast<uint8_t>(outcome);
    // Saved before the verdict, whose pause would otherwise delay it.
    saveJournal(position + 1);
    showVerdictOf(outcome);
    gfx::setColor(gfx::maxColor());
    return 0;
}

void leaveGraphics() {
    if (test.graphicsOpen) gfx::restoreTextMode();
}

}  // namespace runner
