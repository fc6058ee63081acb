#pragma once
// A classroom for watching the answer outlines in a real window: one 640 x 480 task
// of four frames in a row, given to every student for a quarter of an hour, and the
// keys (as xdotool names them) that take each program from its start to an outline.
#include <string>

namespace tests_editor_tools {

struct Frame {
    int width;
    int height;
    int x;
    int y;
};

// The share of frame f's edge pixels for which lit(x, y), in screen pixels, is true.
template <typename Lit>
double litEdgeShare(const Frame& f, Lit lit) {
    int count = 0, total = 0;
    for (int x = f.x; x <= f.x + f.width; ++x, total += 2)
        count += lit(x, f.y) + lit(x, f.y + f.height);
    for (int y = f.y + 1; y < f.y + f.height; ++y, total += 2)
        count += lit(f.x, y) + lit(f.x + f.width, y);
    return static_cast<double>(count) / total;
}

constexpr int FRAME_COUNT = 4;
constexpr Frame FRAMES[FRAME_COUNT] = {
    {136, 166, 42, 120}, {136, 166, 182, 120}, {136, 166, 322, 120}, {136, 166, 462, 120}};

// Writes QUIZCONF, the roster (student 101) and quiz_lib.qzl into folder.
void make(const std::string& folder);

// xdotool commands, one a line: the runner from its number prompt to the first task's
// outline; the editor from its start to the outline round frame 0 (Рамки, Выбрать).
constexpr const char* RUNNER_KEYS = "type 101\nkey Return\nkey Return\n";
constexpr const char* EDITOR_KEYS =
    "key Return\nkey Return\nkey Return\nkey Escape\nkey Right Right Right Return\n"
    "key Down Return\n";

}  // namespace tests_editor_tools
