#pragma once
// A virtual X display for the window's tests: Xvfb started on a free display number,
// commands and the probe program run on it, every wait bounded by a timeout.
#include <sys/types.h>

#include <string>
#include <vector>

namespace tests_platform_window {

// Whether Xvfb and the other tools named are on the PATH.
bool haveTools(const std::vector<std::string>& tools);

// Starts Xvfb (kept alive with -noreset, so a keymap set on it stays); false when it
// does not come up within a few seconds.
bool startDisplay();
void stopDisplay();
// The display's name (":N") for a client of its own.
const std::string& displayName();

// Runs a shell command on the display, stopped after timeoutSeconds; its standard output.
std::string runOn(const std::string& command, int timeoutSeconds = 10);

// Runs each line of commands as an xdotool command, a moment apart as a user types.
void typeLines(const std::string& commands);

// Starts a program on the display in a window, with the silent sound driver unless env
// names another (env: NAME=value settings added), and the sanitizers told of libdbus.
pid_t startProgram(const std::vector<std::string>& args, const std::string& folder,
                   const std::vector<std::string>& env = {});
// Waits for it to end; its exit code (128 + the signal's number when a signal ended it, as a
// shell reports it), or -1 when it had to be killed after timeoutSeconds.
int waitProgram(pid_t pid, int timeoutSeconds);

// The id of the first window whose title starts with name, "" after timeoutSeconds.
std::string findWindow(const std::string& name, int timeoutSeconds = 10);

// "X Y WIDTH HEIGHT" of the window once it reads as expected, or as it last read after
// a few seconds.
std::string geometryBecomes(const std::string& window, const std::string& expected);
// The same once its size reads WIDTH HEIGHT, wherever it stands.
std::string sizeBecomes(const std::string& window, int width, int height);

}  // namespace tests_platform_window
