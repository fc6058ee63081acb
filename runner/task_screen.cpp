/*
 * Takes one task from its title to its verdict. runTask opens the graphics, draws, starts the
 * countdown and hands over to takeAnswer, whose result is a single number: an outcome to record,
 * or a negative one for an abandoned test. The totals, the choice entry and the journal change
 * only after an answer or a timeout. Time already spent on a task before a crash comes in through
 * run.test.taskSecondsGone and is used up once.
 */
#include "runner/task_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/timebase.h"
#include "runner/centred_text.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/countdown.h"
#include "runner/frame_highlight.h"
#include "runner/graphics_mode.h"
#include "runner/journal.h"
#include "runner/task_view.h"
#include "runner/teacher_code.h"
#include "runner/teacher_code_box.h"

namespace runner {

namespace {

constexpr int16_t SECONDS_SHOWN_MAX = 999;  // the results cell has three columns

// Waits until the clock has passed one whole second without looking at the keyboard;
// keys typed now stay waiting (the choice throws them away).
void waitOneSecond() {
    platform::machine::pause(platform::machine::nowMs() + 1000);
}

// gone: seconds the task was on the screen before a crash.
void showTitle(const Runner& run, int position, int gone) {
    int cx = platform::gfx::maxX() / 2;
    int cy = platform::gfx::maxY() / 2;
    char text[80];
    std::snprintf(text, sizeof text, "Задача N%d"_cp866, position + 1);
    platform::gfx::setColor(platform::gfx::maxColor());
    drawCentredText(cx, cy, 3, text);
    int tasksLeft = run.config.manyTask - position;
    // The time left is the smaller of what the test still has and full time for each task left,
    // less the seconds already gone. With 600 in total, 500 used, three tasks of 60 and 10 gone,
    // that is min(100, 180) - 10 = 90.
    unsigned long timeLeft = std::min(int32_t{run.config.totalTime} - run.test.usedSeconds,
                                      int32_t{tasksLeft} * run.config.taskTime) -
                             gone;
    bool last = position + 1 == run.config.manyTask;
    // The last task needs another word ending, so %c adds one letter, or a blank otherwise. A
    // Cyrillic letter is a single byte in CP866, so [0] takes it whole.
    std::snprintf(text, sizeof text, "Осталось %lu сек на решение %u задач%c"_cp866, timeLeft,
                  static_cast<unsigned>(tasksLeft), last ? "и"_cp866[0] : ' ');
    platform::gfx::setColor(1);
    drawCentredText(cx, cy + 3 * platform::gfx::textHeight("O"), 2, text);
    waitOneSecond();
}

// The first frame to mark: drawn once more when the first draw hit the correct one.
int firstFrame(Runner& run, const TaskView& task) {
    int k = drawRandom(run.choice) % task.frameCount;
    // The second draw stands whatever it gives, so the mark can still start on the correct frame:
    // with four frames and even draws, once in 16 instead of once in 4. Drawing until it differs
    // would never end for a task with one frame.
    if (k == task.correctFrame) k = drawRandom(run.choice) % task.frameCount;
    return k;
}

// Empties the keyboard buffer, so that an Enter pressed during the title does not answer a task
// the student has barely seen.
void discardKeys() {
    while (platform::bios::keyWaiting()) platform::bios::readKey();
}

void verdict(int pattern, int colour, const char* text) {
    platform::gfx::setFillStyle(pattern, colour);
    showVerdict(text);
    waitOneSecond();
}

// The choice loop: the outcome for the entry, or -1 on Esc (with a TeacherCode, the
// right code typed over the task, its time running on).
int takeAnswer(Runner& run, const TaskView& task) {
    int k = firstFrame(run, task);
    for (;;) {
        int key = highlightFrame(run, frameRect(task, k));
        if (key < 0) return OUTCOME_TIMEOUT;
        if (key == platform::bios::KEY_ESC) {
            if (!teacherCodeSet(run.config)) return -1;
            const CodeAnswer answer = askCodeOverTask(run);
            if (answer == CodeAnswer::RIGHT) return -1;
            if (answer == CodeAnswer::TIME_UP) return OUTCOME_TIMEOUT;
            // The box covered part of the task, and drawTask clears the whole screen, so the
            // countdown has to be drawn after it. k is kept: the same frame is marked again.
            drawTask(task, run.screen.font);
            redrawCountdown(run);
            continue;
        }
        if (key == platform::bios::KEY_ENTER) break;
        // Any other key moves the mark on by one and wraps round: with four frames, 3 is followed
        // by 0.
        k = (k + 1) % task.frameCount;
    }
    // A wrong answer is recorded as the index of the marked frame, so OUTCOME_CORRECT and
    // OUTCOME_TIMEOUT must stay clear of every possible frame index.
    return k == task.correctFrame ? OUTCOME_CORRECT : k;
}

void showVerdictOf(const Runner& run, int outcome) {
    if (run.config.showYes != 1 || outcome == OUTCOME_TIMEOUT) return;
    if (outcome == OUTCOME_CORRECT)
        verdict(platform::gfx::INTERLEAVE_FILL, 1, "Верно!"_cp866);
    else
        verdict(platform::gfx::CLOSE_DOT_FILL, platform::gfx::maxColor(), "Ответ неверный"_cp866);
}

}  // namespace

int runTask(Runner& run, const uint8_t* record, uint32_t size, int position) {
    TaskView task = viewTask(record, size);
    if (openTaskGraphics(run.screen.graphics, task.mode) != 0) return -1;
    // Must follow the opening of the graphics, because the font is read from the BIOS for the mode
    // now set.
    run.screen.font = taskFont(task.mode);
    const int16_t gone = run.test.taskSecondsGone;
    run.test.taskSecondsGone = 0;
    showTitle(run, position, gone);
    drawTask(task, run.screen.font);
    // The task gets its own time or the rest of the test's, whichever is less: with 600 in total,
    // 570 used and 60 a task, the limit is 30.
    startCountdown(run.screen.countdown,
                   static_cast<int16_t>(std::min<int>(run.config.totalTime - run.test.usedSeconds,
                                                      run.config.taskTime)),
                   gone);
    discardKeys();
    int outcome = takeAnswer(run, task);
    if (outcome < 0) {
        platform::gfx::close();
        return -1;
    }
    if (outcome == OUTCOME_CORRECT) ++run.test.correctCount;
    // The total takes the full seconds, while the entry below is capped at SECONDS_SHOWN_MAX: 1200
    // seconds count as 1200 here but show as 999.
    run.test.usedSeconds =
        static_cast<int16_t>(run.test.usedSeconds + run.screen.countdown.taskSeconds);
    ChoiceEntry& entry = choiceEntry(run.choice, position);
    entry.seconds = std::min(run.screen.countdown.taskSeconds, SECONDS_SHOWN_MAX);
    entry.outcome = static_cast<uint8_t>(outcome);
    // The entry has to be filled before this call. The number passed is that of tasks done, so
    // position 0 saves 1.
    saveJournal(run, position + 1);
    showVerdictOf(run, outcome);
    platform::gfx::setColor(platform::gfx::maxColor());
    return 0;
}

}  // namespace runner
