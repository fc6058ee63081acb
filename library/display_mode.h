#pragma once
// The display modes a task is shown in, 0 to 2: EGA 640 x 200, EGA 640 x 350 and VGA
// 640 x 480, with the video BIOS font's glyph height in each. Callers pass a mode the
// record's checks took.
namespace library {

constexpr int SCREEN_WIDTH_PX = 640;

constexpr int screenHeightOf(int mode) {
    constexpr int HEIGHTS[3] = {200, 350, 480};
    return HEIGHTS[mode];
}

constexpr int glyphHeightOf(int mode) {
    constexpr int HEIGHTS[3] = {8, 14, 16};
    return HEIGHTS[mode];
}

}  // namespace library
