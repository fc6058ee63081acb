/*
 * Keeps start-up's messages in two forms, the console text held by the platform and the English
 * lines in report.english, until one is sent to standard error or both are dropped.
 */
#include "runner/startup_report.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "command_line/language.h"
#include "platform/charset/cp866.h"
#include "platform/dos/failure_report.h"

namespace runner {

namespace {

constexpr const char* PROGRAM_NAME = "quizrun";  // before each line on standard error

}  // namespace

void startStartupReport(StartupReport& report) {
    platform::dos::keepConsoleText();
    report.english.clear();
}

void sayInEnglish(StartupReport& report, const char* format, ...) {
    // vsnprintf cuts a longer message to 511 characters; the newline is added afterwards, so even
    // a cut line is ended.
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    report.english.append(line).push_back('\n');
}

void sendStartupReport(StartupReport& report) {
    if (command_line::messageLanguage() == command_line::Language::RUSSIAN) {
        platform::dos::sendKeptText(PROGRAM_NAME);
    } else {
        platform::dos::forgetKeptText();
        const std::string text =
            platform::charset::toUtf8(report.english.data(), report.english.size());
        // Relies on sayInEnglish ending each line with '\n': find then always succeeds, and start
        // finishes exactly at the text's size. An empty report prints nothing.
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            std::fprintf(stderr, "%s: %.*s\n", PROGRAM_NAME, static_cast<int>(end - start),
                         text.data() + start);
            start = end + 1;
        }
        std::fflush(stderr);
    }
    report.english.clear();
}

void dropStartupReport(StartupReport& report) {
    platform::dos::forgetKeptText();
    report.english.clear();
}

}  // namespace runner
