/*
 * Writes task records and libraries as little-endian byte strings and cuts a library back into its
 * records. A record is built front to back; libraryOf notes where each one starts while appending
 * them and puts those offsets last, and recordsOf finds them by counting back from the end of the
 * bytes.
 */
#include "tests/editor/shell/task_bytes.h"

#include "platform/charset/cp866_literal.h"

namespace tests_editor_shell {
namespace {

void put16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, uint32_t value) {
    put16(out, static_cast<uint16_t>(value & 0xFFFF));
    put16(out, static_cast<uint16_t>(value >> 16));
}

uint32_t get32(const std::string& in, size_t at) {
    uint32_t value = 0;
    // Starts at the highest byte; the cast to uint8_t keeps a char of 0x80 or more from
    // sign-extending over the bytes already gathered.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(in[at + i]);
    return value;
}

}  // namespace

std::string defaultPaletteBytes() {
    const uint8_t colours[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    std::string out(1, 16);
    for (uint8_t c : colours) out += static_cast<char>(c);
    return out;
}

// With a 17-byte palette the mode lies at byte 4, the frames start at byte 25 with 10 bytes each,
// and the line count follows: at 35 for one frame. Tests that damage a record by position rely on
// this.
std::string taskRecord(const TaskBytes& task) {
    std::string out;
    put16(out, static_cast<uint16_t>(task.frames.size()));
    put16(out, static_cast<uint16_t>(task.correctFrame));
    put16(out, static_cast<uint16_t>(task.mode));
    out += task.palette.empty() ? defaultPaletteBytes() : task.palette;
    put16(out, 0);
    for (const FrameBytes& frame : task.frames) {
        for (int16_t v : {frame.width, frame.height, frame.x, frame.y})
            put16(out, static_cast<uint16_t>(v));
        put16(out, 0);
    }
    put16(out, static_cast<uint16_t>(task.lines.size()));
    for (const LineBytes& line : task.lines) {
        put16(out, line.x);
        put16(out, static_cast<uint16_t>(line.y));
        put16(out, line.colour);
        out += line.text;
        out += '\0';
    }
    return out;
}

std::string linesRecord(const std::vector<LineBytes>& lines, int16_t mode) {
    TaskBytes task;
    task.mode = mode;
    task.lines = lines;
    return taskRecord(task);
}

TaskBytes taskWithLine(int k) {
    TaskBytes task;
    task.frames = {{40, 20, 300, static_cast<int16_t>(50 + 40 * k)}};
    task.lines = {
        {100, static_cast<int16_t>(60 + 40 * k), 14, "Задача "_cp866 + std::to_string(k)}};
    return task;
}

std::string libraryOf(const std::vector<std::string>& records) {
    std::string out;
    put16(out, 0);
    put16(out, static_cast<uint16_t>(records.size()));
    std::vector<uint32_t> offsets;
    for (const std::string& record : records) {
        offsets.push_back(static_cast<uint32_t>(out.size()));
        out += record;
    }
    // The extra offset closes the last record, so record k runs from offset k to offset k + 1; an
    // empty library still has one offset and takes 8 bytes.
    offsets.push_back(static_cast<uint32_t>(out.size()));
    for (uint32_t offset : offsets) put32(out, offset);
    return out;
}

std::vector<std::string> recordsOf(const std::string& library) {
    if (library.size() < 8 || library[0] != 0 || library[1] != 0) return {};
    const size_t count = static_cast<uint8_t>(library[2]) | static_cast<uint8_t>(library[3]) << 8;
    // A count too large for the bytes wraps this subtraction; the next line returns before the
    // result is used. A count of 5 needs at least 28 bytes.
    const size_t directory = library.size() - 4 * (count + 1);
    if (library.size() < 4 * (count + 1) + 4) return {};
    std::vector<std::string> records;
    for (size_t k = 0; k < count; ++k) {
        const uint32_t start = get32(library, directory + 4 * k);
        const uint32_t end = get32(library, directory + 4 * (k + 1));
        if (start > end || end > directory) return {};
        records.push_back(library.substr(start, end - start));
    }
    return records;
}

}  // namespace tests_editor_shell
