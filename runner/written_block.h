#pragma once
// Whether a results file already holds a given text, read piece by piece however long
// the file is: how a resumed test finds that its block was written before the crash.
#include <cstdint>

namespace runner {

// True when the file name holds the size bytes of text somewhere (a device or a file
// that cannot be read holds nothing).
bool fileHolds(const char* name, const char* text, uint32_t size);

}  // namespace runner
