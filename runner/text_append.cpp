#include "runner/text_append.h"

#include "platform/dos/files.h"
#include "runner/text_reading.h"

namespace runner {

namespace {

constexpr uint8_t ARCHIVE = 0x20;

}  // namespace

int openForAppend(const char* name) {
    int file = dos::open(name, dos::OPEN_READ_WRITE);
    if (file < 0) file = dos::create(name, ARCHIVE);
    if (file < 0) file = dos::open(name, dos::OPEN_READ_WRITE);
    return file;
}

int seekToEndMarker(int file, int window) {
    int32_t size = dos::length(file);
    if (size > window)
        dos::seek(file, -window, dos::SEEK_FROM_END);
    else
        dos::seek(file, 0, dos::SEEK_FROM_START);
    uint8_t byte = 0;
    while (dos::read(file, &byte, 1) == 1) {
        if (byte == END_MARKER) {
            dos::seek(file, -1, dos::SEEK_FROM_CURRENT);
            return 0;
        }
    }
    return -1;
}

int appendText(int file, const char* bytes, uint32_t count) {
    dos::lock(file);
    seekToEndMarker(file, END_MARKER_WINDOW);
    int32_t start = dos::seek(file, 0, dos::SEEK_FROM_CURRENT);
    int32_t oldSize = dos::length(file);
    // What the text overwrites, at most the search window.
    char tail[END_MARKER_WINDOW];
    int32_t tailSize = dos::read(file, tail, sizeof tail);
    if (tailSize < 0) tailSize = 0;
    dos::seek(file, start, dos::SEEK_FROM_START);
    int result = 0;
    if (dos::write(file, bytes, count) != static_cast<int32_t>(count)) {
        dos::truncate(file, static_cast<uint32_t>(oldSize));
        dos::seek(file, start, dos::SEEK_FROM_START);
        dos::write(file, tail, static_cast<uint32_t>(tailSize));
        result = -1;
    }
    dos::unlock(file);
    return result;
}

}  // namespace runner
