/*
 * Keeps a copy of console text while a step runs, then either drops it or sends it to standard
 * error line by line. The console passes in its output through noteConsoleText, which stores it
 * only between keepConsoleText and the call that sends or forgets it. Separately, the last wait
 * before exit shares its exit code with the window's close handler through the same report.
 */
#include "platform/dos/failure_report.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866.h"
#include "platform/machine/machine.h"

namespace platform::dos {

namespace {

constexpr int64_t SHOWN_MS = 60000;

struct FailureReport {
    bool keeping = false;
    std::string kept;  // CP866, as the console was given it
    int exitCode = 0;  // what a window closed during the wait ends with
};

FailureReport report;

void exitOnClose() {
    platform::machine::exit(report.exitCode);
}

}  // namespace

void keepConsoleText() {
    report.keeping = true;
    report.kept.clear();
}

void forgetKeptText() {
    report.keeping = false;
    report.kept.clear();
    report.kept.shrink_to_fit();
}

void sendKeptText(const char* name) {
    const std::string text = platform::charset::toUtf8(report.kept.data(), report.kept.size());
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Carriage returns before the LF are trimmed, and a line left empty is not printed.
        size_t last = end;
        while (last > start && text[last - 1] == '\r') --last;
        if (last > start)
            std::fprintf(stderr, "%s: %.*s\n", name, static_cast<int>(last - start),
                         text.data() + start);
        // For a last line without LF this steps past the size, which ends the loop.
        start = end + 1;
    }
    std::fflush(stderr);
    forgetKeptText();
}

[[noreturn]] void exitShowingConsole(int code) {
    // Set before the handler is installed, so that a close at any moment of the wait ends with
    // this code.
    report.exitCode = code;
    platform::machine::setCloseHandler(exitOnClose);
    platform::bios::readKeyWithin(SHOWN_MS);
    platform::machine::exit(code);
}

void noteConsoleText(const char* text, size_t count) {
    if (report.keeping) report.kept.append(text, count);
}

}  // namespace platform::dos
