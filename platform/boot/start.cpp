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
#include "platform/dos/machine_name.h"
#include "platform/headless/headless.h"
#include "platform/headless/player.h"
#include "platform/headless/script_clock.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "platform/window/window.h"

namespace platform::boot {

namespace {

constexpr int EXIT_REFUSED = 2;

// Returns the exit code as well as printing the reason, so that start() can refuse in a single
// statement.
int refuse(const char* name, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
    return EXIT_REFUSED;
}

// Fits endPrintJob to the plain callback that setEndOfRun takes, dropping its result. Port 0 is
// enough because the three ports share one job.
void endPrinting() {
    platform::bios::endPrintJob(0);
}

}  // namespace

// The settings, printer and log are dealt with before the front end starts, so a refusal of any of
// them comes before a window is opened.
int start(const char* name) {
    Settings settings;
    std::string error;
    if (!readSettings(&settings, &error)) return refuse(name, error);
    const char* printerError = nullptr;
    // The printer keeps its own copy of the target, so it does not depend on settings after this
    // call.
    if (!platform::bios::configurePrinter(settings.printer, &printerError)) {
        return refuse(name, printerError);
    }
    // Opened ahead of setVideoMode below, which logs the mode it sets.
    if (!settings.logPath.empty() && !platform::machine::openEventLog(settings.logPath.c_str()))
        return refuse(name, "QUIZ_LOG: " + settings.logPath + " cannot be written");
    platform::machine::setEndOfRun(endPrinting);
    platform::machine::setVideo(settings.video);
    if (settings.seedSet) platform::machine::setRandomSeed(settings.seed);
    platform::machine::Frontend frontend{};
    if (settings.video == platform::machine::Video::WINDOW) {
        if (!platform::window::start(name, settings.fullscreen, &frontend)) return EXIT_REFUSED;
    } else {
        platform::headless::makeFrontend(&frontend);
    }
    platform::machine::setFrontend(frontend);
    platform::bios::resetKeyboard();
    platform::dos::resetFiles();
    platform::dos::resetMemory(settings.memoryBytes);
    // In these numbers 0 means that no fault was asked for.
    if (settings.failWrite != 0) platform::dos::failWritesFrom(settings.failWrite);
    if (settings.failCall != 0) platform::dos::failCall(settings.failCall, settings.failCallKind);
    if (settings.killCall != 0) platform::dos::killAtCall(settings.killCall);
    if (!settings.hostName.empty()) platform::dos::setMachineName(settings.hostName.c_str());
    platform::bios::setVideoMode(platform::bios::MODE_TEXT);
    // A scripted run takes its time from the script's clock, even in a window. The idle limit goes
    // to the player alone, so it has no part in an unscripted run.
    if (settings.scripted) {
        platform::machine::setClock(platform::headless::scriptClock());
        // The script is moved out, which leaves settings.script unfit for further use here.
        platform::headless::startPlayer(std::move(settings.script), settings.clockMs,
                                        settings.idleLimitMs);
    } else {
        platform::machine::setClock(platform::bios::keyboardClock());
    }
    return 0;
}

}  // namespace platform::boot
