#include "imaging/task_palette.h"

#include <vector>

#include "imaging/host_files.h"
#include "library/bytes.h"
#include "library/directory.h"
#include "library/picture/task_rule.h"
#include "library/record_view.h"

namespace imaging {

namespace {

// The largest library the directory can address: 8191 records below 64 KiB each.
constexpr size_t MAX_LIBRARY_BYTES = size_t{library::MAX_TASKS} << 16;

// Where task k's record lies, from the directory at the end of the file: the format word
// 0, N tasks, the directory's offset D as the last entry with L = D + 4 (N + 1), entry 0
// at 4 and task k's entries rising inside the records.
TaskPalette locate(const std::vector<uint8_t>& file, int task, library::TaskLocation* location) {
    const size_t length = file.size();
    if (length < library::HEADER_BYTES + library::ENTRY_BYTES || library::getWord(&file[0]) != 0)
        return TaskPalette::NOT_A_LIBRARY;
    const auto count = static_cast<int16_t>(library::getWord(&file[library::COUNT_OFFSET]));
    const uint32_t directory = library::getLong(&file[length - library::ENTRY_BYTES]);
    if (count < 0 || count > library::MAX_TASKS ||
        uint64_t{directory} + library::ENTRY_BYTES * (uint32_t(count) + 1) != length ||
        library::getLong(&file[directory]) != library::HEADER_BYTES)
        return TaskPalette::NOT_A_LIBRARY;
    if (task >= count) return TaskPalette::NO_SUCH_TASK;
    const uint32_t start = library::getLong(&file[directory + library::ENTRY_BYTES * task]);
    const uint32_t end = library::getLong(&file[directory + library::ENTRY_BYTES * (task + 1)]);
    if (start < library::HEADER_BYTES || end <= start || end > directory)
        return TaskPalette::NOT_A_LIBRARY;
    *location = {start, end - start};
    return TaskPalette::OK;
}

}  // namespace

TaskPalette taskPaletteRule(const std::string& path, int task, library::picture::PaletteRule* rule,
                            std::string* reason) {
    std::vector<uint8_t> file;
    const Read read = readWholeFile(path, MAX_LIBRARY_BYTES, &file, reason);
    if (read == Read::TOO_LARGE) return TaskPalette::NOT_A_LIBRARY;
    if (read != Read::OK) return TaskPalette::CANNOT_READ;
    library::TaskLocation location;
    const TaskPalette located = locate(file, task, &location);
    if (located != TaskPalette::OK) return located;
    library::RecordView view;
    if (library::viewRecord(&file[location.offset], location.size, &view) != 0)
        return TaskPalette::NOT_A_LIBRARY;
    library::picture::EgaPalette palette{};
    for (int e = 0; e < library::picture::PALETTE_ENTRIES; ++e)
        palette[e] = static_cast<uint8_t>(view.palette.colors[e] & 0x3F);
    uint16_t linesColours = 0;
    for (int i = 0; i < view.lineCount; ++i) linesColours |= 1u << (view.lines[i].colour & 0x0F);
    *rule = library::picture::ruleForTask(view.pictureCount > 0, palette, linesColours);
    return TaskPalette::OK;
}

}  // namespace imaging
