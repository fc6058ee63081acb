// The directory is checked in chunks through a small buffer, so even the largest
// (8192 entries) needs no memory block.
#include "library/directory.h"

#include "library/bytes.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

namespace {

// 128 entries make a 512-byte buffer on the stack; a full directory of 8192 entries takes 64
// reads.
constexpr uint32_t CHUNK_ENTRIES = 128;

// The entries rise, and the last is D.
bool entriesRise(int handle, const TaskDirectory& directory) {
    uint8_t chunk[CHUNK_ENTRIES * ENTRY_BYTES];
    // One more than the tasks, for D itself, so an empty library still has one entry to check.
    const uint32_t entries = uint32_t(directory.taskCount) + 1;
    // Kept across the chunks, so that the first entry of a chunk is compared with the last of the
    // chunk before.
    uint32_t previous = 0;
    for (uint32_t first = 0; first < entries; first += CHUNK_ENTRIES) {
        // With 200 tasks there are 201 entries, read as 128 and then 73.
        const uint32_t count = entries - first < CHUNK_ENTRIES ? entries - first : CHUNK_ENTRIES;
        if (!readAt(handle, entryPosition(directory, int(first)), chunk, count * ENTRY_BYTES) ||
            !entriesFit(chunk, first, count, &previous))
            return false;
    }
    return previous == directory.directoryOffset;
}

}  // namespace

int readDirectory(int handle, TaskDirectory* directory) {
    const int32_t length = platform::dos::length(handle);
    uint8_t count[2];
    uint8_t last[ENTRY_BYTES];
    // The length is tested first, since subtracting ENTRY_BYTES from a shorter one could wrap
    // round. The comparison is signed, so a negative length is refused as well.
    if (length < int32_t{MIN_LIBRARY_BYTES} || !readAt(handle, COUNT_OFFSET, count, 2) ||
        !readAt(handle, uint32_t(length) - ENTRY_BYTES, last, ENTRY_BYTES))
        return -1;
    // Filled aside, so the caller's directory stays as it was when a check fails.
    TaskDirectory read;
    // A count word of 0x8000 or more becomes negative through the cast, and directoryFits refuses
    // it.
    if (!directoryFits(static_cast<int16_t>(getWord(count)), getLong(last), uint32_t(length),
                       &read) ||
        !entriesRise(handle, read))
        return -1;
    *directory = read;
    return 0;
}

// Shows the same message whether the format word or the directory is at fault; readDirectory
// itself shows none.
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
    // Entry k + 1 exists even for the last task, where it is D, so reading two entries stays
    // inside the directory.
    if (k < 0 || k >= directory.taskCount ||
        !readAt(handle, entryPosition(directory, k), entries, sizeof entries))
        return -1;
    return locationFrom(entries, directory, location);
}

int locateTasks(int handle, const TaskDirectory& directory, int first, int count,
                TaskLocation* locations) {
    // One entry more than the tasks, because the last task's end is the start of the next entry.
    uint8_t entries[(LOCATE_CHUNK + 1) * ENTRY_BYTES];
    // Subtracting count instead of adding it to first keeps the sum from overflowing. When count
    // is above taskCount the difference is negative, and a first of 0 or more is refused.
    if (first < 0 || count < 1 || count > LOCATE_CHUNK || first > directory.taskCount - count ||
        !readAt(handle, entryPosition(directory, first), entries,
                uint32_t(count + 1) * ENTRY_BYTES))
        return -1;
    // A bad pair of entries spoils only its own task: locationFrom leaves the slot unwritten, so
    // it is cleared here to size 0.
    for (int i = 0; i < count; ++i)
        if (locationFrom(entries + i * ENTRY_BYTES, directory, &locations[i]) != 0)
            locations[i] = TaskLocation{};
    return 0;
}

}  // namespace library
