#include "runner/text_append.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/machine/timebase.h"
#include "runner/text_reading.h"

namespace runner {

namespace {

constexpr uint8_t ARCHIVE = 0x20;
constexpr uint32_t LOCK_PATIENCE_MS = 3000;  // waited for a lock before the screen says why
constexpr uint32_t LOCK_SHOW_MS = 200;       // then the screen is shown again this often

// Where an append wrote, to put the file back: the bytes from start to the old end
// were Ctrl-Z bytes, or there were none.
struct AppendPlace {
    int32_t start = 0;
    int32_t oldSize = 0;
};

// True when the byte before place is not a line end: the text then starts a line.
bool needsLineEnd(int file, int32_t place) {
    char before = '\n';
    return place > 0 && platform::dos::seek(file, place - 1, platform::dos::SEEK_FROM_START) >= 0 &&
           platform::dos::read(file, &before, 1) == 1 && before != '\n' && before != '\r';
}

// The text as it goes into the file: after a CR LF when the last line lacks its end.
std::vector<char> placedText(bool lineEnd, const char* bytes, uint32_t count) {
    const size_t lineEndSize = lineEnd ? 2 : 0;
    std::vector<char> text(lineEndSize + count);
    std::memcpy(text.data(), "\r\n", lineEndSize);
    std::memcpy(text.data() + lineEndSize, bytes, count);
    return text;
}

// True when the file holds only Ctrl-Z bytes from start to its end.
bool onlyMarkersFrom(int file, int32_t start, int32_t count) {
    char bytes[END_MARKER_WINDOW];
    return platform::dos::seek(file, start, platform::dos::SEEK_FROM_START) == start &&
           platform::dos::read(file, bytes, static_cast<uint32_t>(count)) == count &&
           std::all_of(bytes, bytes + count, [](char c) { return c == END_MARKER; });
}

// Cuts the file back to its old length and writes its end markers back where the text
// reached them; when that write fails, cuts it before them, so that no part of the new
// text stays. 0 or -1.
int putBack(int file, const AppendPlace& place) {
    int result = platform::dos::truncate(file, static_cast<uint32_t>(place.oldSize));
    const int32_t markers = place.oldSize - place.start;
    if (markers <= 0 || onlyMarkersFrom(file, place.start, markers)) return result;
    char ends[END_MARKER_WINDOW];
    std::memset(ends, END_MARKER, sizeof ends);
    if (platform::dos::seek(file, place.start, platform::dos::SEEK_FROM_START) < 0 ||
        platform::dos::write(file, ends, static_cast<uint32_t>(markers)) != markers) {
        platform::dos::truncate(file, static_cast<uint32_t>(place.start));
        result = -1;
    }
    return result;
}

// The one write of the text, then the commit; on a failure the file is put back.
int writeLocked(int file, const std::vector<char>& text, const AppendPlace& place) {
    const auto size = static_cast<int32_t>(text.size());
    if (platform::dos::seek(file, place.start, platform::dos::SEEK_FROM_START) == place.start &&
        platform::dos::write(file, text.data(), static_cast<uint32_t>(size)) == size &&
        platform::dos::commit(file) == 0)
        return 0;
    putBack(file, place);
    return -1;
}

// After a close that failed: when the file still ends with the text, it is taken out
// again (the disk may not have it, and it must not be kept twice).
void takeBack(const char* name, const std::vector<char>& text, const AppendPlace& place) {
    int file = platform::dos::open(name, platform::dos::OPEN_READ_WRITE);
    if (file < 0) return;
    platform::dos::lock(file);
    const auto size = static_cast<int32_t>(text.size());
    std::vector<char> found(text.size());
    if (platform::dos::length(file) == std::max(place.oldSize, place.start + size) &&
        platform::dos::seek(file, place.start, platform::dos::SEEK_FROM_START) == place.start &&
        platform::dos::read(file, found.data(), static_cast<uint32_t>(size)) == size &&
        found == text)
        putBack(file, place);
    platform::dos::unlock(file);
    platform::dos::close(file);
}

// The file's lock, waited for as long as another program (a runner on another PC)
// holds it; once that has taken a few seconds, the screen says so.
void lockSayingWhy(int file, const char* name) {
    if (platform::dos::lockWithin(file, LOCK_PATIENCE_MS) != platform::dos::LockTry::BUSY) return;
    platform::dos::printConsoleText(
        "Файл %s занят: в него пишет другой компьютер. Ожидание...\n"_cp866, name);
    do {
        platform::machine::waitFrame();  // the window shows the words
        platform::bios::pollHost();      // and takes its events; a signal ends the wait
    } while (platform::dos::lockWithin(file, LOCK_SHOW_MS) == platform::dos::LockTry::BUSY);
}

AppendResult appendToDevice(int file, const char* bytes, uint32_t count) {
    const bool written = platform::dos::write(file, bytes, count) == static_cast<int32_t>(count);
    const bool closed = platform::dos::close(file) == 0;
    return written && closed ? AppendResult::APPENDED : AppendResult::NOT_WRITTEN;
}

}  // namespace

int openForAppend(const char* name, bool* created) {
    int file = platform::dos::open(name, platform::dos::OPEN_READ_WRITE);
    if (file >= 0) return file;
    file = platform::dos::create(name, ARCHIVE);
    if (file >= 0 && created != nullptr) *created = true;
    if (file < 0) file = platform::dos::open(name, platform::dos::OPEN_READ_WRITE);
    return file;
}

int32_t endMarkerPlace(int file, int window) {
    assert(window > 0 && window <= END_MARKER_WINDOW && "endMarkerPlace: the window is too large");
    const int32_t size = platform::dos::length(file);
    const int32_t from = std::max(0, size - window);
    char tail[END_MARKER_WINDOW];
    if (platform::dos::seek(file, from, platform::dos::SEEK_FROM_START) != from ||
        platform::dos::read(file, tail, static_cast<uint32_t>(size - from)) != size - from)
        return size;
    int32_t place = size - from;
    while (place > 0 && static_cast<uint8_t>(tail[place - 1]) == END_MARKER) --place;
    return from + place;
}

AppendResult appendAndClose(int file, const char* name, const char* bytes, uint32_t count,
                            bool created) {
    if (platform::dos::isDevice(file)) return appendToDevice(file, bytes, count);
    lockSayingWhy(file, name);
    for (int reopened = 0; !platform::dos::namesFile(name, file) && reopened < 3; ++reopened) {
        platform::dos::close(file);  // removed while this runner waited: the file there now
        created = false;
        file = openForAppend(name, &created);
        if (file < 0) return AppendResult::NOT_OPENED;
        lockSayingWhy(file, name);
    }
    AppendPlace place;
    place.oldSize = platform::dos::length(file);
    place.start = endMarkerPlace(file, END_MARKER_WINDOW);
    const std::vector<char> text = placedText(needsLineEnd(file, place.start), bytes, count);
    const int written = place.oldSize < 0 ? -1 : writeLocked(file, text, place);
    if (written != 0 && created && platform::dos::length(file) == 0) platform::dos::remove(name);
    platform::dos::unlock(file);
    if (platform::dos::close(file) != 0) {
        if (written == 0) takeBack(name, text, place);
        return AppendResult::NOT_WRITTEN;
    }
    return written == 0 ? AppendResult::APPENDED : AppendResult::NOT_WRITTEN;
}

AppendResult appendToFile(const char* name, const char* bytes, uint32_t count) {
    bool created = false;
    int file = openForAppend(name, &created);
    if (file < 0) return AppendResult::NOT_OPENED;
    return appendAndClose(file, name, bytes, count, created);
}

}  // namespace runner
