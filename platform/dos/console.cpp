// The console: output through the teletype, and line input with echo and editing.
#include "platform/dos/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/dos/failure_report.h"
#include "platform/dos/line_edit.h"

namespace platform::dos {

namespace {

// Puts text on the screen one byte at a time through the teletype and builds typed lines from
// single keys, echoing each edit. Both printf-style calls format the whole text first, then hand
// it to noteConsoleText before showing it; the echo of a typed character goes straight to the
// teletype. Reads of the console handle go through one shared buffer, which keeps the unread rest
// of a line between calls.
constexpr int READ_LINE_CHARS = 126;

struct Console {
    // A full line of 126 characters puts CR at index 126 and LF at 127, filling all 128 bytes.
    char pending[READ_LINE_CHARS + 2] = {};  // a line read for the console handle, with CR LF
    uint32_t pendingCount = 0;
    uint32_t pendingAt = 0;
};

Console console;

// Backspace only moves the cursor, so each step goes back, overwrites with a space and goes back
// again.
void erase(int count) {
    for (int i = 0; i < count; ++i) writeConsole("\b \b", 3);
}

// The line input of function 0x0A.
int readLine(char* buffer, int maxChars) {
    TypedLine line{buffer, maxChars, 0};
    for (;;) {
        // Taken before the edit changes line.count: it is the index of an added character and the
        // number of characters to wipe after a clear.
        const int before = line.count;
        switch (editLine(&line, platform::bios::readKey())) {
            case LineEdit::ADDED:
                platform::bios::teletype(static_cast<uint8_t>(buffer[before]));
                break;
            case LineEdit::ERASED:
                erase(1);
                break;
            case LineEdit::CLEARED:
                erase(before);
                break;
            case LineEdit::REFUSED:
                platform::bios::bell();
                break;
            case LineEdit::ENTERED:
                platform::bios::teletype('\r');
                return line.count;
            case LineEdit::NONE:
                break;
        }
    }
}

// The text printf makes of format and args; empty when the format is bad.
std::vector<char> formatted(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) return {};
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    // Drops the NUL that vsnprintf needed room for, so size() is the text's length.
    text.pop_back();
    return text;
}

}  // namespace

void writeConsole(const char* text, size_t count) {
    noteConsoleText(text, count);
    for (size_t i = 0; i < count; ++i) platform::bios::teletype(static_cast<uint8_t>(text[i]));
}

int printConsole(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vector<char> text = formatted(format, args);
    va_end(args);
    writeConsole(text.data(), text.size());
    return static_cast<int>(text.size());
}

int printConsoleText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vector<char> text = formatted(format, args);
    va_end(args);
    // The noted text and the returned count keep the bare LF; the added CR reaches only the
    // teletype.
    noteConsoleText(text.data(), text.size());
    for (char c : text) {
        if (c == '\n') platform::bios::teletype('\r');
        platform::bios::teletype(static_cast<uint8_t>(c));
    }
    return static_cast<int>(text.size());
}

int readConsoleLine(char* buffer, int maxChars) {
    return readLine(buffer, maxChars);
}

int32_t readConsoleBytes(char* buffer, uint32_t count) {
    // A new line is typed only once the last is used up: "abc" makes 5 bytes, which reads of 2 get
    // as 2, 2 and 1.
    if (console.pendingAt == console.pendingCount) {
        int length = readConsoleLine(console.pending, READ_LINE_CHARS);
        // Enter was echoed as CR alone, so this moves the cursor to the next row.
        platform::bios::teletype('\n');
        console.pending[length] = '\r';
        console.pending[length + 1] = '\n';
        console.pendingCount = static_cast<uint32_t>(length) + 2;
        console.pendingAt = 0;
    }
    uint32_t left = console.pendingCount - console.pendingAt;
    uint32_t taken = count < left ? count : left;
    std::memcpy(buffer, console.pending + console.pendingAt, taken);
    console.pendingAt += taken;
    return static_cast<int32_t>(taken);
}

}  // namespace platform::dos
