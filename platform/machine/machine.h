#pragma once
// The machine as a whole: reads the settings (QUIZ_* variables) and the key script,
// starts the window or the headless front end, and ends a run. A program's main is
//     int code = machine::start(argc, argv, RUNNER_ABOUT);
//     if (code != 0) return code;
//     ... machine::exit(runnerMain(argc, argv));
#include <cstdint>

namespace machine {

enum class Video : uint8_t { WINDOW, HEADLESS };

// What --help and --version say of a program.
struct ProgramAbout {
    const char* name;      // "quizrun": window title, messages
    const char* summary;   // one line: what the program is
    const char* usage;     // how to run it (lines, UTF-8)
};

// Starts the machine for the program (its name titles the window and the messages).
// A first argument --help or --version prints what the program is, how to run it and
// where its manual is, and returns -1: the caller then ends with exit code 0.
// Returns 0 to go on, or 2 after saying on standard error why the settings or the
// script were refused.
int start(int argc, char** argv, const ProgramAbout& about);
// Ends the run: writes "exit N" to the event log, closes the front end, exits the process.
[[noreturn]] void exit(int code);

Video video();
bool scripted();   // a key script drives the machine on the virtual clock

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
