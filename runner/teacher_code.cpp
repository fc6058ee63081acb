/*
 * Guards the way out of the runner on the text screen. teacherAllowsExit reads keys with a short
 * wait, so the status line stays current while nobody types, and leaves the judging of each key to
 * takeCodeKey.
 */
#include "runner/teacher_code.h"

#include <algorithm>
#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/vga/vga.h"
#include "runner/code_entry.h"
#include "runner/config.h"

namespace runner {

namespace {

constexpr int64_t STATUS_LOOK_MS = 100;  // how often the line above the code is brought up to date

// Writes the status over the line above the cursor, which stays where it was.
void showStatusAbove(const char* status) {
    uint8_t row = 0, column = 0;
    platform::bios::cursor(&row, &column);
    // On the top row there is no line above to write on.
    if (row == 0) return;
    platform::bios::setCursor(static_cast<uint8_t>(row - 1), 0);
    char line[platform::vga::TEXT_COLUMNS] = {};
    // The blanks wipe the rest of a longer earlier status. The text stops one column short of the
    // edge, and the array's last byte stays zero to end the string.
    std::memset(line, ' ', sizeof line - 1);
    std::memcpy(line, status, std::min(std::strlen(status), sizeof line - 1));
    platform::dos::printConsoleText("%s", line);
    platform::bios::setCursor(row, column);
}

}  // namespace

bool teacherCodeSet(const RunnerConfig& config) {
    return config.teacherCode[0] != '\0';
}

bool teacherAllowsExit(const RunnerConfig& config, Attempts& attempts) {
    if (!teacherCodeSet(config)) return true;
    char status[CODE_STATUS_MAX + 1];
    codeStatus(attempts, status);
    platform::dos::printConsoleText("\n%s\n%s", status, "Код учителя: "_cp866);
    TypedCode code;
    for (;;) {
        const uint16_t key = platform::bios::readKeyWithin(STATUS_LOOK_MS);
        char now[CODE_STATUS_MAX + 1];
        codeStatus(attempts, now);
        if (std::strcmp(now, status) != 0) showStatusAbove(std::strcpy(status, now));
        if (key == 0) continue;
        // CHANGED covers both a typed and a deleted character, and only the count tells them
        // apart: 2 to 3 prints a star, 3 to 2 rubs one out.
        const int before = code.line.count;
        const CodeStep step = takeCodeKey(attempts, config.teacherCode, &code, key);
        if (step == CodeStep::CHANGED && code.line.count > before) {
            platform::bios::teletype('*');
        } else if (step == CodeStep::CHANGED) {
            platform::dos::writeConsole("\b \b", 3);
        } else if (step != CodeStep::NONE) {
            platform::dos::printConsoleText("\r\n");
            return step == CodeStep::RIGHT;
        }
    }
}

}  // namespace runner
