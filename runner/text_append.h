#pragma once
// Appending text to the runner's roster and results files, which end with one Ctrl-Z
// that the next text replaces. An append is written whole or not at all, under an
// exclusive lock, so runners sharing a file on a network folder lose nothing.
#include <cstdint>

namespace runner {

constexpr int END_MARKER_WINDOW = 500;  // bytes at the end searched for the Ctrl-Z

// Opens name for reading and writing, creating it (archive attribute) when it does not
// exist; when another runner creates it first, opens that one. The handle, or -1.
int openForAppend(const char* name);

// Positions file on the first Ctrl-Z within its last window bytes (0), or at its end
// when there is none (-1).
int seekToEndMarker(int file, int window);

// Writes count bytes (ending with their own Ctrl-Z) in place of the file's end
// marker. On a failed write the file is cut back and its old end restored. 0 or -1.
int appendText(int file, const char* bytes, uint32_t count);

}  // namespace runner
