/*
 * Runs an Xvfb server and starts programs on it, so that window tests can act on a real X display
 * and read the result back. startDisplay comes first: it fills the one shared record from which
 * xdotool commands and started programs take their DISPLAY. waitProgram reaps both the programs
 * and, for stopDisplay, the server. Windows settle in their own time, so the lookups read
 * repeatedly until the wanted answer or a time limit comes.
 */
#include "tests/platform/window/xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tests_platform_window {
namespace {

// server is 0 before a start and after a stop; name stays set after stopDisplay.
struct Display {
    pid_t server = 0;
    std::string name;  // ":N"
};

Display display;

bool elapsed(std::chrono::steady_clock::time_point start, int seconds) {
    return std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds);
}

// The display takes a client: an X request made on it succeeds.
bool answers() {
    std::string command = "DISPLAY=" + display.name + " xdpyinfo >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The server writes its number and then a line feed; closing the pipe before the line
// feed has come makes that second write fail, and the server ends with a fatal error.
bool readDisplayNumber(int readEnd, std::string* name) {
    // Gathered over several reads, since the number and its line feed are separate writes: "1" and
    // then "\n" become ":1".
    std::string number;
    auto start = std::chrono::steady_clock::now();
    while (number.empty() || number.back() != '\n') {
        // Waiting at most a second a round lets the 10-second limit be checked while the server is
        // silent; such a round leaves got at 0 and appends nothing. A read of 0 bytes means the
        // write end is closed, so the wait fails at once.
        pollfd wait{readEnd, POLLIN, 0};
        char bytes[16];
        ssize_t got = 0;
        if (elapsed(start, 10) || poll(&wait, 1, 1000) < 0 ||
            ((wait.revents & (POLLIN | POLLHUP)) &&
             (got = read(readEnd, bytes, sizeof bytes)) <= 0))
            return false;
        number.append(bytes, static_cast<size_t>(got));
    }
    *name = ":" + std::to_string(std::atoi(number.c_str()));
    return true;
}

}  // namespace

bool haveTools(const std::vector<std::string>& tools) {
    for (const std::string& tool : tools)
        if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0) return false;
    return true;
}

bool startDisplay() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    display.server = fork();
    if (display.server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies leaves no server behind
        close(ready[0]);
        std::string fd = std::to_string(ready[1]);
        // It reports each display number it finds taken.
        if (freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-noreset",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Were the parent's copy of the write end left open, a server that died early would not show
    // as end of file, and readDisplayNumber would wait out its limit.
    close(ready[1]);
    bool up = readDisplayNumber(ready[0], &display.name);
    close(ready[0]);
    if (!up) {
        stopDisplay();
        return false;
    }
    // A loaded machine may take a while before the new server takes connections.
    auto start = std::chrono::steady_clock::now();
    while (!answers()) {
        if (elapsed(start, 10)) {
            stopDisplay();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The server gets 5 seconds to end before waitProgram kills it; server back at 0 makes a second
// call do nothing.
void stopDisplay() {
    if (display.server > 0) {
        kill(display.server, SIGTERM);
        waitProgram(display.server, 5);
    }
    display.server = 0;
}

const std::string& displayName() {
    return display.name;
}

// The inner sh puts a whole pipeline under the time limit and DISPLAY. The command stands in
// single quotes, so it must hold none itself; findWindow uses double ones. Its exit status is
// dropped.
std::string runOn(const std::string& command, int timeoutSeconds) {
    std::string line = "DISPLAY=" + display.name + " timeout " + std::to_string(timeoutSeconds) +
                       " sh -c '" + command + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[256];
        while (size_t count = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

// Every command needs its closing line feed: of "key a\nkey b" only the first is sent.
void typeLines(const std::string& commands) {
    for (size_t start = 0, end; (end = commands.find('\n', start)) != std::string::npos;
         start = end + 1) {
        runOn("xdotool " + commands.substr(start, end - start));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

// args[0] must be a path, as execv does not search PATH; a relative one counts from folder. Exit
// code 127 also stands for a failed chdir or execv.
pid_t startProgram(const std::vector<std::string>& args, const std::string& folder,
                   const std::vector<std::string>& env) {
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("DISPLAY", display.name.c_str(), 1);
        setenv("QUIZ_VIDEO", "window", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" WINDOW_LSAN_SUPPRESSIONS, 1);
        // Set last, so a test's own settings replace the ones above.
        for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Gives the exit code, 128 plus the signal's number (143 for SIGTERM), or -1 after killing a
// program that outlasts the limit.
int waitProgram(pid_t pid, int timeoutSeconds) {
    auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (elapsed(start, timeoutSeconds)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// "X Y WIDTH HEIGHT" as xdotool reads them now, or "" when it cannot.
std::string geometryOf(const std::string& window) {
    // Lines WINDOW=, X=, Y=, WIDTH=, HEIGHT=, SCREEN=.
    std::string shell = runOn("xdotool getwindowgeometry --shell " + window);
    int x = -1, y = -1, width = -1, height = -1;
    size_t at = shell.find("\nX=");
    if (at == std::string::npos ||
        std::sscanf(shell.c_str() + at, "\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x, &y, &width,
                    &height) != 4)
        return "";
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

}  // namespace

// After 5 seconds the last geometry read is returned, so a failed comparison shows the actual one;
// a failed reading does not erase it.
std::string geometryBecomes(const std::string& window, const std::string& expected) {
    std::string shown;
    auto start = std::chrono::steady_clock::now();
    while (!elapsed(start, 5)) {
        if (const std::string now = geometryOf(window); !now.empty()) shown = now;
        if (shown == expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return shown;
}

std::string sizeBecomes(const std::string& window, int width, int height) {
    // The leading space keeps a width of 1640 from passing for 640.
    const std::string size = " " + std::to_string(width) + " " + std::to_string(height);
    std::string shown;
    auto start = std::chrono::steady_clock::now();
    while (!elapsed(start, 5)) {
        if (const std::string now = geometryOf(window); !now.empty()) shown = now;
        if (shown.ends_with(size)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return shown;
}

// The name is a pattern tied to the title's start, so longer titles match too; the first window
// found is taken, and "" means none came in time.
std::string findWindow(const std::string& name, int timeoutSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (!elapsed(start, timeoutSeconds)) {
        std::string id = runOn("xdotool search --name \"^" + name + "\" | head -n 1");
        if (!id.empty()) return id.substr(0, id.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

}  // namespace tests_platform_window
