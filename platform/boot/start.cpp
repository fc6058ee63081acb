// Start of a run: the settings, the front end and clock, and the power-on state of the
// emulated PC.
#include <cstdio>
#include <string>

#include "platform/bios/keyboard.h"
#include "platform/bios/keyboard_clock.h"
#include "platform/bios/printer.h"
#include "platform/bios/video.h"
#include "platform/boot/boot.h"
#include "platform/boot/settings.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/player.h"
#include "platform/headless/script_clock.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "platform/window/window.h"

namespace boot {

namespace {

constexpr int EXIT_REFUSED = 2;

int refuse(const char* name, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
    return EXIT_REFUSED;
}

void endPrinting() {
    bios::endPrintJob(0);
}

}  // namespace

int start(const char* name) {
    Settings settings;
    std::string error;
    if (!readSettings(&settings, &error)) return refuse(name, error);
    const char* printerError = nullptr;
    if (!bios::configurePrinter(settings.printer, &printerError)) {
        return refuse(name, printerError);
    }
    if (!settings.logPath.empty() && !machine::openEventLog(settings.logPath.c_str()))
        return refuse(name, "QUIZ_LOG: " + settings.logPath + " cannot be written");
    machine::setEndOfRun(endPrinting);
    machine::setVideo(settings.video);
    if (settings.seedSet) machine::setRandomSeed(settings.seed);
    machine::Frontend frontend{};
    if (settings.video == machine::Video::WINDOW) {
        if (!window::start(name, settings.fullscreen, &frontend)) return EXIT_REFUSED;
    } else {
        headless::makeFrontend(&frontend);
    }
    machine::setFrontend(frontend);
    bios::resetKeyboard();
    dos::resetFiles();
    dos::resetMemory(settings.memoryBytes);
    if (settings.failWrite != 0) dos::failWritesFrom(settings.failWrite);
    if (settings.failCall != 0) dos::failCall(settings.failCall, settings.failCallKind);
    if (settings.killCall != 0) dos::killAtCall(settings.killCall);
    bios::setVideoMode(bios::MODE_TEXT);
    if (settings.scripted) {
        timebase::setClock(headless::scriptClock());
        headless::startPlayer(std::move(settings.script), settings.clockMs, settings.idleLimitMs);
    } else {
        timebase::setClock(bios::keyboardClock());
    }
    return 0;
}

}  // namespace boot
