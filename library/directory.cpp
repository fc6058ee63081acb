// The directory is checked in chunks through a small buffer, so even the largest
// (8192 entries) needs no memory block.
#include "library/directory.h"

#include "library/bytes.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

namespace {

// Eight bytes: an empty library is the header and one entry, which holds its own offset 4.
constexpr uint32_t MIN_LIBRARY_BYTES = HEADER_BYTES + ENTRY_BYTES;
constexpr uint32_t CHUNK_ENTRIES = 128;

// Entry 0 is 4 and each entry is above the one before; previous holds the last one.
bool entriesFit(const uint8_t* entries, uint32_t first, uint32_t count, uint32_t* previous) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t entry = getLong(entries + i * ENTRY_BYTES);
        // first + i is the number in the whole directory, so only its very first entry must be 4;
        // later chunks go on from *previous.
        const bool fits = first + i == 0 ? entry == HEADER_BYTES : entry > *previous;
        if (!fits) return false;
        *previous = entry;
    }
    return true;
}

// The entries rise, and the last is D.
bool entriesRise(int handle, const TaskDirectory& directory) {
    uint8_t chunk[CHUNK_ENTRIES * ENTRY_BYTES];
    const uint32_t entries = uint32_t(directory.taskCount) + 1;
    uint32_t previous = 0;
    for (uint32_t first = 0; first < entries; first += CHUNK_ENTRIES) {
        const uint32_t count = entries - first < CHUNK_ENTRIES ? entries - first : CHUNK_ENTRIES;
        if (!readAt(handle, entryPosition(directory, int(first)), chunk, count * ENTRY_BYTES) ||
            !entriesFit(chunk, first, count, &previous))
            return false;
    }
    // An empty library passes with its single entry: 4 is both entry 0 and D.
    return previous == directory.directoryOffset;
}

// N, D and L as read from the header and the last entry, when they hold together.
bool directoryFits(int16_t taskCount, uint32_t offset, uint32_t length, TaskDirectory* out) {
    // With N = 3 and D = 100, L must be 100 + 4 * 4 = 116. The sum is taken in 64 bits so that a D
    // near the top of 32 bits cannot wrap round and match a small L.
    if (taskCount < 0 || taskCount > MAX_TASKS || offset < HEADER_BYTES ||
        uint64_t{offset} + ENTRY_BYTES * (uint32_t(taskCount) + 1) != length)
        return false;
    *out = TaskDirectory{taskCount, length, offset};
    return true;
}

// A task's start and end, from its entry and the next, inside the task data.
int locationFrom(const uint8_t* entries, const TaskDirectory& directory, TaskLocation* location) {
    const uint32_t start = getLong(entries);
    const uint32_t end = getLong(entries + ENTRY_BYTES);
    // locateTask and locateTasks read the entries afresh, so the earlier check of the directory
    // does not cover these bytes. An end equal to the start is refused, which leaves size 0 free
    // to mark a failed location.
    if (start < HEADER_BYTES || end <= start || end > directory.directoryOffset) return -1;
    *location = TaskLocation{start, end - start};
    return 0;
}

}  // namespace

uint32_t entryPosition(const TaskDirectory& directory, int j) {
    // For N = 3 and L = 116, entry 0 lies at 116 - 16 = 100, which is D, and entry 3 at 112, the
    // last four bytes.
    return directory.fileLength - ENTRY_BYTES * uint32_t(directory.taskCount + 1 - j);
}

int readDirectory(int handle, TaskDirectory* directory) {
    const int32_t length = platform::dos::length(handle);
    uint8_t count[2];
    uint8_t last[ENTRY_BYTES];
    // Compared as signed, so a negative length fails here instead of turning into a huge unsigned
    // one.
    if (length < int32_t{MIN_LIBRARY_BYTES} || !readAt(handle, COUNT_OFFSET, count, 2) ||
        !readAt(handle, uint32_t(length) - ENTRY_BYTES, last, ENTRY_BYTES))
        return -1;
    // Filled apart from *directory, which stays as it was when a check fails.
    TaskDirectory read;
    if (!directoryFits(static_cast<int16_t>(getWord(count)), getLong(last), uint32_t(length),
                       &read) ||
        !entriesRise(handle, read))
        return -1;
    *directory = read;
    return 0;
}

int checkLibrary(int handle, TaskDirectory* directory) {
    uint8_t format[2];
    if (readAt(handle, 0, format, 2) && getWord(format) == 0 &&
        readDirectory(handle, directory) == 0)
        return 0;
    showMessage(Message::NOT_A_LIBRARY);
    return -1;
}

int locateTask(int handle, const TaskDirectory& directory, int k, TaskLocation* location) {
    uint8_t entries[2 * ENTRY_BYTES];
    // k below N means that entry k + 1 exists too, so both can be read at once.
    if (k < 0 || k >= directory.taskCount ||
        !readAt(handle, entryPosition(directory, k), entries, sizeof entries))
        return -1;
    return locationFrom(entries, directory, location);
}

int locateTasks(int handle, const TaskDirectory& directory, int first, int count,
                TaskLocation* locations) {
    // One entry more than the tasks, since a task's end is the entry after its own.
    uint8_t entries[(LOCATE_CHUNK + 1) * ENTRY_BYTES];
    // Subtracting count avoids the overflow that first + count could run into; a count above N
    // makes the right side negative and is refused too.
    if (first < 0 || count < 1 || count > LOCATE_CHUNK || first > directory.taskCount - count ||
        !readAt(handle, entryPosition(directory, first), entries,
                uint32_t(count + 1) * ENTRY_BYTES))
        return -1;
    for (int i = 0; i < count; ++i)
        if (locationFrom(entries + i * ENTRY_BYTES, directory, &locations[i]) != 0)
            locations[i] = TaskLocation{};
    return 0;
}

int viewDirectory(const uint8_t* file, uint32_t length, TaskDirectory* directory) {
    TaskDirectory view;
    if (length < MIN_LIBRARY_BYTES ||
        !directoryFits(static_cast<int16_t>(getWord(file + COUNT_OFFSET)),
                       getLong(file + length - ENTRY_BYTES), length, &view))
        return -1;
    uint32_t previous = 0;
    // directoryFits has to come first: it proves that all N + 1 entries lie within length before
    // they are read here.
    if (!entriesFit(file + entryPosition(view, 0), 0, uint32_t(view.taskCount) + 1, &previous) ||
        previous != view.directoryOffset)
        return -1;
    *directory = view;
    return 0;
}

int locateTaskIn(const uint8_t* file, const TaskDirectory& directory, int k,
                 TaskLocation* location) {
    // There is no length check here, so file must hold the same bytes that viewDirectory accepted
    // for this directory.
    if (k < 0 || k >= directory.taskCount) return -1;
    return locationFrom(file + entryPosition(directory, k), directory, location);
}

}  // namespace library
