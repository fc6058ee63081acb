#pragma once
// Whole reads and writes on a DOS file handle: each succeeds only when every byte
// asked for was moved. Leaves out text translation: libraries are raw byte files.
#include <cstdint>

namespace library {

bool seekTo(int handle, uint32_t position);
// The current position, or -1.
int32_t filePosition(int handle);
bool readExact(int handle, void* bytes, uint32_t count);
bool writeExact(int handle, const void* bytes, uint32_t count);
// Copies count bytes of source from offset `from` to the position of target.
bool copyExact(int source, uint32_t from, int target, uint32_t count);
bool readAt(int handle, uint32_t position, void* bytes, uint32_t count);
bool writeAt(int handle, uint32_t position, const void* bytes, uint32_t count);

}  // namespace library
