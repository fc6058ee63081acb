/*
 * Searches a file of any length in bounded memory: fileHolds rules out devices and empty texts,
 * then searchFile slides one window along until the text turns up or a read brings nothing.
 */
#include "runner/written_block.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dos/files.h"

namespace runner {

namespace {

constexpr uint32_t PIECE_BYTES = 64 * 1024;

// Reads on after the last size - 1 bytes of each piece, so that a text across two
// pieces is found.
bool searchFile(int file, const char* text, uint32_t size) {
    std::vector<char> window(PIECE_BYTES + size);
    uint32_t kept = 0;
    for (;;) {
        const int32_t got = platform::dos::read(file, window.data() + kept, PIECE_BYTES);
        if (got <= 0) return false;
        const uint32_t held = kept + static_cast<uint32_t>(got);
        const char* start = window.data();
        const char* end = start + held;
        if (std::search(start, end, text, text + size) != end) return true;
        // A 5-byte text with 3 bytes in this piece is completed by the next, as 4 bytes stay. A
        // size of 0 would wrap here; fileHolds keeps it out.
        kept = std::min(held, size - 1);
        std::memmove(window.data(), end - kept, kept);
    }
}

}  // namespace

bool fileHolds(const char* name, const char* text, uint32_t size) {
    const int file = platform::dos::open(name, platform::dos::OPEN_READ);
    if (file < 0) return false;
    const bool holds = size > 0 && !platform::dos::isDevice(file) && searchFile(file, text, size);
    platform::dos::close(file);
    return holds;
}

}  // namespace runner
