#pragma once
// The machine's settings, read once from the QUIZ_* variables and the key script.
// Leaves out applying them (start.cpp). Besides those of the headless contract
// (QUIZ_VIDEO, QUIZ_SCRIPT, QUIZ_CLOCK, QUIZ_SEED, QUIZ_MEMORY, QUIZ_IDLE_LIMIT, QUIZ_LOG,
// QUIZ_PRINTER, QUIZ_PRINTER_STATUS, QUIZ_DRIVE_x) and QUIZ_PRINTER_CHARSET, the machine
// reads QUIZ_FULLSCREEN=0|1 for the window, and for tests QUIZ_FAIL_WRITE=N (the N-th file
// write of the run and every later one fail as on a full disk) and QUIZ_FAIL_CALL=N:KIND
// (the N-th call that changes a file fails once, for good, or half done: platform::dos::failCall)
// and QUIZ_KILL_CALL=N (the program kills itself just before the N-th: platform::dos::killAtCall),
// and QUIZ_HOST=NAME (the PC's name in place of the host's: platform::dos::setMachineName).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bios/printer.h"
#include "platform/dos/files.h"
#include "platform/headless/script.h"
#include "platform/machine/machine.h"

namespace platform::boot {

struct Settings {
    platform::machine::Video video = platform::machine::Video::HEADLESS;
    bool fullscreen = false;
    bool scripted = false;
    std::vector<platform::headless::ScriptItem> script;
    int64_t clockMs = 0;  // start of the virtual clock, ms since 1970 of local time
    bool seedSet = false;
    uint32_t seed = 0;
    uint32_t memoryBytes = 0xFFFF * 16;
    int64_t idleLimitMs = 600000;
    std::string logPath;
    platform::bios::PrinterSetting
        printer;             // QUIZ_PRINTER, QUIZ_PRINTER_STATUS, QUIZ_PRINTER_CHARSET
    uint32_t failWrite = 0;  // QUIZ_FAIL_WRITE: the first write that fails, 0 none
    uint32_t failCall = 0;   // QUIZ_FAIL_CALL: the file call that fails, 0 none
    platform::dos::FaultKind failCallKind = platform::dos::FaultKind::ONCE;
    uint32_t killCall = 0;  // QUIZ_KILL_CALL: the call the program is killed at, 0 none
    std::string hostName;   // QUIZ_HOST: the PC's name, empty for the host's
};

// Reads the settings; false with *error saying which one is refused and why.
bool readSettings(Settings* settings, std::string* error);

}  // namespace platform::boot
