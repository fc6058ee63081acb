#pragma once
// The runner's console output as a C runtime's text-mode standard output gives it:
// printf formatting, and every line feed written as CR LF, so that each line starts
// at the left edge of the text screen.
namespace runner {

// Formats and writes to the console; returns the bytes of the formatted text.
int printText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace runner
