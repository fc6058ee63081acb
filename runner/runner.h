#pragma once
// The runner's record: all that quizrun keeps for the whole run, handed to every step of
// a student's turn. The configuration and the library as start-up left them, the
// student at the machine and the running totals of the test, the screen (graphics,
// font, countdown), the choice table, the journal, the teacher's code tries and the
// text of the last results block.
#include <cstdint>

#include "library/journal_format.h"
#include "platform/dos/datetime.h"
#include "platform/memory/blocks.h"
#include "platform/text/rom_text.h"
#include "runner/choice_entry.h"
#include "runner/code_entry.h"
#include "runner/config.h"
#include "runner/graphics_mode.h"
#include "runner/results_block.h"
#include "runner/roster.h"
#include "runner/startup_report.h"
#include "runner/task_library.h"
#include "runner/usage_log.h"

namespace runner {

using library::JOURNAL_MAX_BYTES;
using library::JournalRecord;
using library::JournalState;
using library::LibraryStamp;

constexpr uint32_t JOURNAL_NAME_BYTES = 96;  // quizrun-, a 63-character PC name, -99.jnl.bad
constexpr int RESULTS_CELLS_MAX = 8191;      // the most tasks a library holds

// The running totals of the current student's test.
struct TestState {
    int16_t correctCount = 0;       // correct answers
    int16_t usedSeconds = 0;        // seconds of the finished tasks
    int16_t taskSecondsGone = 0;    // seconds the next task was on the screen before a crash
    platform::dos::Date date = {};  // the day the test began
};

// The time of the task on the screen (countdown.h).
struct Countdown {
    int16_t taskSeconds = 0;  // seconds counted in the current task
    int16_t taskLimit = 0;    // its limit
    bool barDrawn = false;
    uint8_t lastSecond = 0;  // the DOS clock's seconds when last counted; kept across tasks
};

// The task screen: the graphics mode, the font of the task's mode (task_view) and the
// task's time.
struct ScreenState {
    GraphicsMode graphics;
    platform::text::RomFont font;
    Countdown countdown;
};

// The choice table and the random generator that draws it (choice.h).
struct Choice {
    platform::memory::BlockRef table = platform::memory::NO_BLOCK;
    int16_t count = 0;  // its entries: ManyTask
    uint32_t seed = 1;
};

// The journal this runner holds (journal.h).
struct Journal {
    bool stampTaken = false;
    LibraryStamp stamp;
    bool failureSaid = false;  // this test's journal could not be written, and it was said
    int file = -1;             // the journal, locked; -1 while the runner holds none
    char name[JOURNAL_NAME_BYTES] = {};
    uint32_t sequence = 0;  // of the record written last
    uint32_t recordBytes = 0;
    bool testing = false;            // the journal holds a test
    int16_t answered = 0;            // of the test in the journal
    uint32_t randomState = 0;        // as at the last answer: the next task draws from it again
    int16_t taskSecondsSeen = 0;     // the task on the screen has counted; 0 between tasks
    int16_t taskSecondsWritten = 0;  // of them in the journal
    JournalRecord record;
    uint8_t bytes[2 * JOURNAL_MAX_BYTES + 1] = {};  // one more: a longer file is no journal
};

struct Runner {
    RunnerConfig config;    // read at start-up (config, startup); Persons defaulted by roster
    ConfigFile configFile;  // the configuration open at start-up
    StartupReport report;   // start-up's words for standard error (startup, task_library)
    TaskLibrary library;    // opened and checked at start-up (task_library)
    Student student;        // who is at the machine (roster; resume from the journal)
    TestState test;         // written by student_loop, task_screen and the journal's restore
    ScreenState screen;     // task_screen, graphics_mode, countdown
    Choice choice;          // choice
    Journal journal;        // journal
    JournalRecord resumed;  // the test a journal left, as resume offers it
    Attempts attempts;      // wrong teacher's codes (code_entry)
    UsageLog usage;         // usage_log
    char resultsBlock[resultsBlockCapacity(RESULTS_CELLS_MAX)] = {};  // results' last block
    int closeExitCode = 0;  // what a close at the prompt now waiting ends with (student_loop)
};

}  // namespace runner
