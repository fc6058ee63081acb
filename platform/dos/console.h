#pragma once
// The DOS console: output to handle 1 through the video BIOS teletype, and the
// buffered line input of function 0x0A. Texts are CP866. Ctrl-C and Ctrl-Break
// never end the program.
#include <cstddef>
#include <cstdint>

namespace platform::dos {

// Writes bytes to the console (teletype); in headless mode also copied to standard
// output as UTF-8.
void writeConsole(const char* text, size_t count);
// printf-style output to the console; returns the bytes written.
int printConsole(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As printConsole, with each LF written as CR LF, as a text-mode C stream writes it.
int printConsoleText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Function 0x0A: reads a line with echo; Backspace deletes, characters past maxChars
// are refused with the bell, Enter ends (echoed as CR). buffer gets the text with a NUL
// and must hold maxChars + 1 bytes. Returns the number of characters.
// Esc clears what was typed; keys without a character are ignored, as are the control
// characters (codes below 0x20 and 0x7F: Tab, Ctrl-Z, Ctrl-C, ...) and Ctrl-Break.
int readConsoleLine(char* buffer, int maxChars);
// A read of the console handle: a line as function 0x0A reads it (up to 126 characters)
// followed by CR LF, handed out over as many reads as count asks for.
int32_t readConsoleBytes(char* buffer, uint32_t count);

}  // namespace platform::dos
