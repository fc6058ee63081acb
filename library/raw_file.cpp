/*
 * Compares what each DOS call returns with the count or position asked for, so a short transfer
 * counts as a failure. The calls on a handle share its file position; readAt and writeAt set it
 * first and transfer nothing when that fails.
 */
#include "library/raw_file.h"

#include <cstdint>

#include "platform/dos/files.h"

namespace library {

bool seekTo(int handle, uint32_t position) {
    // The seek takes a signed offset; 0x80000000 would turn negative in the cast.
    if (position > INT32_MAX) return false;
    const auto target = static_cast<int32_t>(position);
    return platform::dos::seek(handle, target, platform::dos::SEEK_FROM_START) == target;
}

int32_t filePosition(int handle) {
    return platform::dos::seek(handle, 0, platform::dos::SEEK_FROM_CURRENT);
}

bool readExact(int handle, void* bytes, uint32_t count) {
    return count == 0 || platform::dos::read(handle, bytes, count) == static_cast<int32_t>(count);
}

bool writeExact(int handle, const void* bytes, uint32_t count) {
    // In DOS itself a write of zero bytes sets the file's length to the current position, so an
    // empty write stops here.
    return count == 0 || platform::dos::write(handle, bytes, count) == static_cast<int32_t>(count);
}

bool copyExact(int source, uint32_t from, int target, uint32_t count) {
    return count == 0 ||
           platform::dos::copyRange(source, from, target, count) == static_cast<int32_t>(count);
}

bool readAt(int handle, uint32_t position, void* bytes, uint32_t count) {
    return seekTo(handle, position) && readExact(handle, bytes, count);
}

bool writeAt(int handle, uint32_t position, const void* bytes, uint32_t count) {
    return seekTo(handle, position) && writeExact(handle, bytes, count);
}

}  // namespace library
