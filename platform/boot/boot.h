#pragma once
// Start-up: the composition root of the machine. Reads the settings (QUIZ_* variables)
// and the key script, chooses the front end (the window or headless) and the clock (the
// host's or the script's), and puts the emulated PC in its power-on state.
namespace platform::boot {

// Starts the machine for the program (its name, "quizrun", titles the window and the
// messages). Returns 0 to go on, or 2 after saying on standard error why the settings
// or the script were refused.
int start(const char* name);

}  // namespace platform::boot
