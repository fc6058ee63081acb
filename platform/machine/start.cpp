// Start of a run: --help and --version, then the settings, the front end, and the
// power-on state of the emulated PC.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/bios/keyboard.h"
#include "platform/bios/printer.h"
#include "platform/bios/video.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/player.h"
#include "platform/machine/machine_state.h"
#include "platform/machine/settings.h"
#include "platform/window/window.h"

namespace machine {

namespace {

// Brings a run up in a fixed order: settings are read and checked first, then come the printer,
// the log and the front end, and only then is the emulated PC reset and put in text mode. Each
// refusal happens before that reset. The settled choices go into the shared state record; with a
// script the player is started last, so its clock begins on a machine already set up.
constexpr int EXIT_REFUSED = 2;
// Differs from 0, so a caller that goes on only at 0 stops here too, and from EXIT_REFUSED, so
// showing the help is not taken for a refusal.
constexpr int SHOWN_ABOUT = -1;

// The installed manual beside the program's folder, else the source tree's README.
std::string manualPath() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path manual = program.parent_path() / QUIZ_MANUAL_FROM_BINDIR;
    // Testing error first rejects a path built from a failed read_symlink; passing it to exists
    // keeps that call from throwing.
    if (!error && std::filesystem::exists(manual, error)) return manual.lexically_normal();
    return "README.md in the project's source folder";
}

void printAbout(const ProgramAbout& about, bool help) {
    std::printf("%s %s\n", about.name, QUIZ_VERSION);
    if (!help) return;
    std::printf("%s\n\n%s\n\n", about.summary, about.usage);
    std::printf("The manual is %s.\n", manualPath().c_str());
}

int refuse(const ProgramAbout& about, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", about.name, reason.c_str());
    return EXIT_REFUSED;
}

// An empty path means no log is wanted, which counts as success.
bool openLog(const Settings& settings) {
    if (settings.logPath.empty()) return true;
    state.log = std::fopen(settings.logPath.c_str(), "w");
    return state.log != nullptr;
}

}  // namespace

// Only the first argument is looked at, and before the settings are read, so --help works even
// when they are invalid.
int start(int argc, char** argv, const ProgramAbout& about) {
    if (argc > 1 &&
        (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        printAbout(about, std::strcmp(argv[1], "--help") == 0);
        return SHOWN_ABOUT;
    }
    Settings settings;
    std::string error;
    if (!readSettings(&settings, &error)) return refuse(about, error);
    const char* printerError = nullptr;
    if (!bios::configurePrinter(settings.printer, settings.printerStatus, &printerError)) {
        return refuse(about, printerError);
    }
    if (!openLog(settings))
        return refuse(about, "QUIZ_LOG: " + settings.logPath + " cannot be written");
    state.video = settings.video;
    state.seedSet = settings.seedSet;
    state.seed = settings.seed;
    if (settings.video == Video::WINDOW) {
        if (!window::start(about.name, settings.fullscreen, &state.frontend)) return EXIT_REFUSED;
    } else {
        headless::makeFrontend(&state.frontend);
    }
    bios::resetKeyboard();
    dos::resetFiles();
    dos::resetMemory(settings.memoryBytes);
    if (settings.failWrite != 0) dos::failWritesFrom(settings.failWrite);
    bios::setVideoMode(bios::MODE_TEXT);
    state.scripted = settings.scripted;
    if (settings.scripted) {
        // settings.script is moved from here, so its items must not be read afterwards.
        headless::startPlayer(std::move(settings.script), settings.clockMs, settings.idleLimitMs);
    }
    return 0;
}

}  // namespace machine
