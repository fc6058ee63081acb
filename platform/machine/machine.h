#pragma once
// The services of the running machine that every unit may use: what kind of run it is,
// the event log, the random seed, closing the window and the end of a run. Leaves out
// starting a run (platform/boot). A program's main is
//     int code = platform::boot::start("quizrun");
//     if (code != 0) return code;
//     ... platform::machine::exit(runnerMain(argc, argv));
#include <cstdint>

namespace platform::machine {

enum class Video : uint8_t { WINDOW, HEADLESS };

// Ends the run: writes "exit N" to the event log, does the end-of-run work, closes the
// front end, exits the process.
[[noreturn]] void exit(int code);

Video video();

// For a classroom PC that only the teacher may leave: a window goes full screen for
// good, and the keys that would leave it or reach the desktop (F11, Alt+Enter,
// Ctrl+Alt+...) do nothing, Alt+F4 closes as the window's close button does. Logs
// "kiosk".
void enterKiosk();

// Called when the user closes the window; the handler decides how the program ends
// (it must end it). Without a handler, closing ends the program with exit code 0.
void setCloseHandler(void (*handler)());

// Called when the user has gone without closing the program: a signal to hang up,
// interrupt or terminate it (SIGHUP, SIGINT, SIGTERM), or the connection to the display
// lost. The handler keeps what would be lost and ends the program, asking nothing.
// Setting one catches the three signals, which only mark it due: it runs at the
// program's next look at the keyboard. A write into a connection whose other end has
// gone then fails instead of ending the program (SIGPIPE is ignored), so that a lost
// display is reported where it can be handled. Without a handler the host's defaults
// stand.
void setHangUpHandler(void (*handler)());
// For a handler that ends the program as the signal itself would have: the signal's own
// default action (the shell reports 128 + its number). After a hang-up without a signal
// (the display lost) it returns.
void endBySignal();

// Writes a line to the event log (QUIZ_LOG), if there is one: "mode 2", "bell", ...
void logEvent(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The seed of the random generator: QUIZ_SEED when set, else the time in seconds, in a
// window mixed with the PC's name and the process id.
uint32_t randomSeed();

// Start-up sets these once the settings are read.
void setVideo(Video video);
void setRandomSeed(uint32_t seed);
// Opens the event log at path (written anew); false when it cannot be written.
bool openEventLog(const char* path);
// The work exit does before the front end closes (the printer's last job).
void setEndOfRun(void (*finish)());

}  // namespace platform::machine
