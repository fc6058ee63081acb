#pragma once
// How the library's operations reach the user and the display: a message handler and
// a display-mode handler that the program installs, and the message texts themselves.
// Leaves out drawing the messages: that is the program's message box.
#include <cstdint>

namespace library {

using MessageHandler = void (*)(const char* const* lines, int count);
using DisplayModeHandler = void (*)(int16_t mode);

// The program's message box; without one, messages are dropped.
void setMessageHandler(MessageHandler handler);
// What reading a record calls to put the display into the record's mode (0-2); the
// editor also notes its driver and mode there. Without one, gfx::setMode is called.
void setDisplayModeHandler(DisplayModeHandler handler);

}  // namespace library
