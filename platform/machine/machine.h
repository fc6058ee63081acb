#pragma once
// The machine as a whole: reads the settings (QUIZ_* variables) and the key script,
// starts the window or the headless front end, and ends a run. A program's main is
//     int code = machine::start("quizrun");
//     if (code != 0) return code;
//     ... machine::exit(runnerMain(argc, argv));
#include <cstdint>

namespace machine {

enum class Video : uint8_t { WINDOW, HEADLESS };

// Starts the machine for the program (its name, "quizrun", titles the window and the
// messages). Returns 0 to go on, or 2 after saying on standard error why the settings
// or the script were refused.
int start(const char* name);
// Ends the run: writes "exit N" to the event log, closes the front end, exits the process.
[[noreturn]] void exit(int code);

Video video();
bool scripted();  // a key script drives the machine on the virtual clock

// Takes in host events (keys, window close). Called by the keyboard and clock services.
void pollHost();
// Called when the user closes the window; the handler decides how the program ends
// (it must end it). Without a handler, closing ends the program with exit code 0.
void setCloseHandler(void (*handler)());

// Writes a line to the event log (QUIZ_LOG), if there is one: "mode 2", "bell", ...
void logEvent(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The seed of the random generator: QUIZ_SEED when set, else the time in seconds.
uint32_t randomSeed();

}  // namespace machine
