/*
 * Formats the whole message in memory first, then sends it to the console line by line, replacing
 * each line feed with CR LF on the way.
 */
#include "runner/console_text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/dos/console.h"

namespace runner {

int printText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring the length uses up an argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return -1;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    size_t start = 0;
    for (size_t i = 0; i < static_cast<size_t>(length); ++i) {
        if (text[i] != '\n') continue;
        dos::writeConsole(text.data() + start, i - start);
        dos::writeConsole("\r\n", 2);
        start = i + 1;
    }
    dos::writeConsole(text.data() + start, static_cast<size_t>(length) - start);
    // The added carriage returns are not counted.
    return length;
}

}  // namespace runner
