#pragma once
// How the library's operations reach the user: a message handler that the program
// installs, and the message texts themselves. Leaves out drawing the messages: that is
// the program's message box.
#include <cstdint>

namespace library {

// Shows count lines; context is what the program handed setMessageHandler with it.
using MessageHandler = void (*)(void* context, const char* const* lines, int count);

// The program's message box; without one, messages are dropped.
void setMessageHandler(MessageHandler handler, void* context);

// For the library's own operations: each shows one message through the handler.
enum class Message : uint8_t {
    NOT_A_LIBRARY,        // the file is not a sound library, or a record is broken
    CANNOT_CREATE,        // a new library file cannot be made
    LIBRARY_FULL,         // MAX_TASKS tasks already
    NO_SUCH_TASK,         // removal of a task number the library does not have
    NO_DIRECTORY_MEMORY,  // no block for the old directory
    NO_COPY,              // no new file can be made beside the library
    WRITE_UNDONE,         // a write failed; the library is as it was
    CHANGE_UNCONFIRMED,   // the library is changed, but the disk did not confirm it
    LIBRARY_BUSY,         // another program's change held the library's lock too long
    CHANGED_ELSEWHERE,    // the task to change is no longer the one loaded
};

void showMessage(Message message);
// The three-line memory message of a record that does not fit, with the byte total.
void showMemoryMessage(uint32_t total);
// Its first line: the template up to the dash, total, " K", blanks to 31 characters.
constexpr int MEMORY_LINE_CHARS = 31;
constexpr int MEMORY_LINE_BYTES = MEMORY_LINE_CHARS + 1;
void composeMemoryLine(uint32_t total, char (&line)[MEMORY_LINE_BYTES]);

}  // namespace library
