#pragma once
// Appending text to the runner's roster and results files, which end with one Ctrl-Z
// that the next text replaces. An append is one write, under an exclusive lock, so a
// runner killed at any moment leaves the old file or the new one, and runners sharing
// a file on a network folder lose nothing (a lock held for more than a few seconds is
// said on the screen, and waited for); a write, commit or close that fails is reported
// and the file put back as it was.
#include <cstdint>

namespace runner {

constexpr int END_MARKER_WINDOW = 500;  // bytes at the end searched for the Ctrl-Z

enum class AppendResult : uint8_t {
    APPENDED,     // the text is in the file and committed
    NOT_OPENED,   // the file could be neither opened nor created
    NOT_WRITTEN,  // a write, commit or close failed: the file is as it was
};

// Opens name for reading and writing, creating it (archive attribute) when it does not
// exist (then *created is set); when another runner creates it first, opens that one.
// The handle, or -1.
int openForAppend(const char* name, bool* created = nullptr);

// Where text goes: the first Ctrl-Z within the file's last window bytes that has
// nothing but Ctrl-Z bytes after it, or the end of the file. A Ctrl-Z with other text
// after it (lines another tool added) is not the end, so that text is kept.
int32_t endMarkerPlace(int file, int window);

// Writes count bytes (ending with their own Ctrl-Z) in place of the file's end marker,
// after a CR LF when the line before lacks its line end, commits the file and closes
// it; name is the file's path, to take the file it names when another runner removed
// the one opened, and to check it again when the close fails. created: the file was
// made for this text, and goes again, still empty, when the text cannot go in.
AppendResult appendAndClose(int file, const char* name, const char* bytes, uint32_t count,
                            bool created = false);

// openForAppend and appendAndClose: no empty file is left when the text cannot go in.
AppendResult appendToFile(const char* name, const char* bytes, uint32_t count);

}  // namespace runner
