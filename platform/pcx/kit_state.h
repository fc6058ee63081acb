#pragma once
// The kit's one state record and the file helpers its operations share; for the files
// of the pcx unit only.
#include <cstdint>

namespace platform::pcx {

struct Kit {
    int displayType = 0;  // 0 until selectPcxDisplay accepts a type
};

extern Kit kit;

// Rows of the screen of a display type, 0 for a type the kit does not know.
int displayHeightPx(int type);

// Opens the file and reads up to count bytes from offset; returns the open handle
// (the caller closes it) with *got set to the bytes read, or OPEN_FAILED.
int openAndRead(const char* fileName, int32_t offset, uint8_t* buffer, uint32_t count,
                int32_t* got);

}  // namespace platform::pcx
