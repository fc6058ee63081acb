/*
 * Checks a library's header and directory with arithmetic on bytes and does no file reading.
 * directoryFits ties the count, D and the length together, entriesFit walks the entries, and
 * locationFrom turns two neighbouring entries into a record's place. viewDirectory runs the first
 * two over a file in memory, and a caller that reads in pieces can use them alike.
 */
#include "library/directory_view.h"

#include "library/bytes.h"

namespace library {

// With 2 tasks, D = 100 and L = 112, entry 0 lies at 100 and entry 2, which holds D, at 108.
uint32_t entryPosition(const TaskDirectory& directory, int j) {
    return directory.fileLength - ENTRY_BYTES * uint32_t(directory.taskCount + 1 - j);
}

bool directoryFits(int16_t taskCount, uint32_t offset, uint32_t length, TaskDirectory* directory) {
    // The sum is made in 64 bits, so an offset near 4 GiB can't wrap round and match a small
    // length.
    if (taskCount < 0 || taskCount > MAX_TASKS || offset < HEADER_BYTES ||
        uint64_t{offset} + ENTRY_BYTES * (uint32_t(taskCount) + 1) != length)
        return false;
    *directory = TaskDirectory{taskCount, length, offset};
    return true;
}

bool entriesFit(const uint8_t* entries, uint32_t first, uint32_t count, uint32_t* previous) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t entry = getLong(entries + i * ENTRY_BYTES);
        // The first record must start right behind the header; later entries must rise strictly,
        // which rules out empty records.
        const bool fits = first + i == 0 ? entry == HEADER_BYTES : entry > *previous;
        if (!fits) return false;
        *previous = entry;
    }
    return true;
}

int locationFrom(const uint8_t* entries, const TaskDirectory& directory, TaskLocation* location) {
    const uint32_t start = getLong(entries);
    const uint32_t end = getLong(entries + ENTRY_BYTES);
    // An end equal to D is allowed, as the last record runs up to the directory. With end above
    // start the subtraction can't wrap.
    if (start < HEADER_BYTES || end <= start || end > directory.directoryOffset) return -1;
    *location = TaskLocation{start, end - start};
    return 0;
}

int viewDirectory(const uint8_t* file, uint32_t length, TaskDirectory* directory) {
    TaskDirectory view;
    if (length < MIN_LIBRARY_BYTES ||
        !directoryFits(static_cast<int16_t>(getWord(file + COUNT_OFFSET)),
                       getLong(file + length - ENTRY_BYTES), length, &view))
        return -1;
    uint32_t previous = 0;
    // directoryFits has placed all N + 1 entries inside the file, so this walk stays within the
    // bytes.
    if (!entriesFit(file + entryPosition(view, 0), 0, uint32_t(view.taskCount) + 1, &previous) ||
        previous != view.directoryOffset)
        return -1;
    *directory = view;
    return 0;
}

int viewLibrary(const uint8_t* file, uint32_t length, TaskDirectory* directory) {
    if (length < MIN_LIBRARY_BYTES || getWord(file) != 0) return -1;
    return viewDirectory(file, length, directory);
}

int locateTaskIn(const uint8_t* file, const TaskDirectory& directory, int k,
                 TaskLocation* location) {
    // Only k is checked here; the entries' position relies on a directory already accepted for
    // these same bytes.
    if (k < 0 || k >= directory.taskCount) return -1;
    return locationFrom(file + entryPosition(directory, k), directory, location);
}

}  // namespace library
