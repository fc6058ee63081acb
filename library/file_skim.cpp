/*
 * Moves an open file to a record and runs the shared skim on it through two callbacks, one reading
 * and one moving from the current position.
 */
#include "library/file_skim.h"

#include "library/raw_file.h"
#include "library/record_skim.h"
#include "platform/dos/files.h"

namespace library {

namespace {

bool readFromFile(void* handle, void* bytes, uint32_t count) {
    return readExact(*static_cast<int*>(handle), bytes, count);
}

bool moveInFile(void* handle, int32_t count) {
    return platform::dos::seek(*static_cast<int*>(handle), count,
                               platform::dos::SEEK_FROM_CURRENT) >= 0;
}

}  // namespace

int skimRecord(int handle, const TaskLocation& location, RecordOutline* outline) {
    *outline = RecordOutline{};
    if (!seekTo(handle, location.offset)) return -1;
    // Holds the address of the handle parameter, so it must not outlive this call.
    const SkimSource source{&handle, readFromFile, moveInFile};
    return skimRecord(source, location.size, outline);
}

}  // namespace library
