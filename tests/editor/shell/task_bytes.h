#pragma once
// Task records and libraries as bytes, for test libraries written straight to files.
#include <cstdint>
#include <string>
#include <vector>

namespace tests_editor_shell {

struct LineBytes {
    uint16_t x = 0;
    int16_t y = 0;
    uint16_t colour = 15;
    std::string text;  // CP866
};

struct FrameBytes {
    int16_t width = 0;
    int16_t height = 0;
    int16_t x = 0;
    int16_t y = 0;
};

struct TaskBytes {
    int16_t correctFrame = 0;
    int16_t mode = 1;
    std::vector<FrameBytes> frames;
    std::vector<LineBytes> lines;
    std::string palette;  // 17 bytes; empty for the default palette
};

// The default EGA palette record: 16 entries of hardware colours.
std::string defaultPaletteBytes();
// One task record (without pictures) in the library layout.
std::string taskRecord(const TaskBytes& task);
// A record of the lines alone, in the default palette.
std::string linesRecord(const std::vector<LineBytes>& lines = {}, int16_t mode = 1);
// Task k of a small library: one frame and the line "Задача k", placed by k.
TaskBytes taskWithLine(int k);
// A library: format word 0, the count, the records back to back, the directory.
std::string libraryOf(const std::vector<std::string>& records);
// The records of a library, cut along its directory; empty when it is not one.
std::vector<std::string> recordsOf(const std::string& library);

}  // namespace tests_editor_shell
