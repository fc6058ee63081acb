// Start of a run: the settings, the front end, and the power-on state of the emulated PC.
#include <cstdio>
#include <string>

#include "platform/bios/keyboard.h"
#include "platform/bios/printer.h"
#include "platform/bios/video.h"
#include "platform/boot/settings.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/player.h"
#include "platform/machine/machine_state.h"
#include "platform/window/window.h"

namespace machine {

namespace {

constexpr int EXIT_REFUSED = 2;

int refuse(const char* name, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
    return EXIT_REFUSED;
}

bool openLog(const Settings& settings) {
    if (settings.logPath.empty()) return true;
    state.log = std::fopen(settings.logPath.c_str(), "w");
    return state.log != nullptr;
}

}  // namespace

int start(const char* name) {
    Settings settings;
    std::string error;
    if (!readSettings(&settings, &error)) return refuse(name, error);
    const char* printerError = nullptr;
    if (!bios::configurePrinter(settings.printer, settings.printerStatus, &printerError)) {
        return refuse(name, printerError);
    }
    if (!openLog(settings))
        return refuse(name, "QUIZ_LOG: " + settings.logPath + " cannot be written");
    state.video = settings.video;
    state.seedSet = settings.seedSet;
    state.seed = settings.seed;
    if (settings.video == Video::WINDOW) {
        if (!window::start(name, settings.fullscreen, &state.frontend)) return EXIT_REFUSED;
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
        headless::startPlayer(std::move(settings.script), settings.clockMs, settings.idleLimitMs);
    }
    return 0;
}

}  // namespace machine
