/*
 * Reads a library file whole into memory, finds one task's record through the checked directory,
 * and turns the record's pictures, palette and line colours into a palette rule. Each step that
 * fails ends the run with its own TaskPalette value, and *rule is written only after the last
 * check has passed.
 */
#include "imaging/task_palette.h"

#include <cstdint>
#include <vector>

#include "library/directory_view.h"
#include "library/host_files.h"
#include "library/picture/task_rule.h"
#include "library/record_view.h"

namespace imaging {

namespace {

// The largest library the directory can address: 8191 records below 64 KiB each.
constexpr size_t MAX_LIBRARY_BYTES = size_t{library::MAX_TASKS} << 16;
// 8191 << 16 is 536805376, so the file size that locate casts to uint32_t can't be cut short.
static_assert(MAX_LIBRARY_BYTES <= UINT32_MAX);

// Where task k's record lies, by the directory checks every program makes.
TaskPalette locate(const std::vector<uint8_t>& file, int task, library::TaskLocation* location) {
    library::TaskDirectory directory;
    if (library::viewLibrary(file.data(), uint32_t(file.size()), &directory) != 0)
        return TaskPalette::NOT_A_LIBRARY;
    // viewLibrary has already proved that the entries rise, so what is left to fail here is the
    // task number: with 3 tasks, 0 to 2 pass and -1 or 3 do not.
    if (library::locateTaskIn(file.data(), directory, task, location) != 0)
        return TaskPalette::NO_SUCH_TASK;
    return TaskPalette::OK;
}

}  // namespace

TaskPalette taskPaletteRule(const std::string& path, int task, library::picture::PaletteRule* rule,
                            std::string* reason) {
    std::vector<uint8_t> file;
    const library::Read read = library::readWholeFile(path, MAX_LIBRARY_BYTES, &file, reason);
    // A file over the limit is more than a directory can address; *reason stays unset in this
    // case.
    if (read == library::Read::TOO_LARGE) return TaskPalette::NOT_A_LIBRARY;
    if (read != library::Read::OK) return TaskPalette::CANNOT_READ;
    library::TaskLocation location;
    const TaskPalette located = locate(file, task, &location);
    if (located != TaskPalette::OK) return located;
    library::RecordView view;
    if (library::viewRecord(&file[location.offset], location.size, &view) != 0)
        return TaskPalette::NOT_A_LIBRARY;
    // One bit set per colour used by a line; a record without lines leaves 0.
    uint16_t linesColours = 0;
    for (int i = 0; i < view.lineCount; ++i)
        linesColours |= library::picture::lineColourBit(view.lines[i].colour);
    *rule = library::picture::ruleForTask(view.pictureCount > 0, view.palette.colors, linesColours);
    return TaskPalette::OK;
}

}  // namespace imaging
