/*
 * Gives the fuzz harnesses one machine per process and a clean state per input. startOnce enters a
 * new scratch folder before it boots, so the relative names passed to writeInput land there.
 * resetForInput then clears files, memory, armed write failures and keys, and restarts the script
 * player with no keys at a fixed clock. typeKeys starts that player again with keys, so it has to
 * come after the reset.
 */
#include "fuzz/fuzz_machine.h"

#include <unistd.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bios/keyboard.h"
#include "platform/boot/boot.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "platform/headless/player.h"
#include "platform/machine/machine.h"

namespace fuzz {

namespace {

// 65535 paragraphs of 16 bytes, 1048560 in all.
constexpr uint32_t DOS_MEMORY_BYTES = 0xFFFF * 16;
constexpr int64_t CLOCK_START_MS = 1788253200000;  // 2026-09-01 09:00
constexpr int64_t IDLE_LIMIT_MS = 600000;

struct Scratch {
    bool started = false;
};

Scratch scratch;

}  // namespace

void startOnce() {
    if (scratch.started) return;
    scratch.started = true;
    const char* base = std::getenv("TMPDIR");
    // mkdtemp overwrites the six X characters in place, so the name must be a writable string, and
    // chdir then sees the finished name.
    std::string folder = std::string(base ? base : "/tmp") + "/quiz-fuzz-XXXXXX";
    const bool entered = mkdtemp(folder.data()) != nullptr && chdir(folder.c_str()) == 0;
    assert(entered && "the scratch folder for fuzz inputs cannot be made");
    setenv("QUIZ_VIDEO", "headless", 1);
    setenv("QUIZ_SCRIPT", "/dev/null", 1);
    const int started = platform::boot::start("quizfuzz");
    assert(started == 0 && "the machine refused the fuzz harness's settings");
    // The headless console copies every character to standard output.
    const bool silenced = std::freopen("/dev/null", "w", stdout) != nullptr;
    assert(silenced && "standard output cannot be sent to /dev/null");
}

void resetForInput() {
    // Lets a harness without an initialize function start the machine on its first input.
    startOnce();
    platform::dos::resetFiles();
    platform::dos::resetMemory(DOS_MEMORY_BYTES);
    platform::dos::failWritesFrom(0);
    platform::dos::failOneWrite(0);
    platform::bios::resetKeyboard();
    platform::headless::startPlayer({}, CLOCK_START_MS, IDLE_LIMIT_MS);
}

void typeKeys(const std::vector<uint16_t>& keys) {
    std::vector<platform::headless::ScriptItem> items;
    for (uint16_t code : keys) {
        platform::headless::ScriptItem item;
        item.key.code = code;
        items.push_back(item);
    }
    platform::headless::startPlayer(std::move(items), CLOCK_START_MS, IDLE_LIMIT_MS);
}

void writeInput(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    assert(file != nullptr && "a fuzz input file cannot be written");
    // An empty input may come with a null pointer, so nothing is written then, but the file still
    // exists with length 0.
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace fuzz
