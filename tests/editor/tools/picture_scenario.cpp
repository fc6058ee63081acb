// Helpers of the picture tests.
#include "tests/editor/tools/picture_scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace tests_editor_tools {

// For coordinates from 0 up the result is 0 to 15. The x / 8 term keeps a row from repeating every
// 16 columns: x = 0 gives 0, x = 16 gives 18 % 16 = 2.
int pattern(int x, int y) {
    return (x + 3 * y + x / 8) % 16;
}

platform::gfx::Palette filePalette() {
    platform::gfx::Palette palette = platform::gfx::defaultPalette();
    palette.colors[3] = 0x2A;
    palette.colors[12] = 0x11;
    return palette;
}

void writeTestPcx(const std::string& path, int width, int height) {
    tests_support::writeFile(path, pcxFile(width, height, pattern, filePalette()));
}

uint32_t egaRgb(int value) {
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) {
        // c runs red, green, blue, so red takes bits 2 and 5. Value 0x2A has bits 1, 3 and 5 set
        // and gives 0x55AA55.
        const int level = ((value >> (2 - c)) & 1) * 170 + ((value >> (5 - c)) & 1) * 85;
        rgb |= static_cast<uint32_t>(level) << (8 * (2 - c));
    }
    return rgb;
}

uint32_t savedRgb(const SavedTask& saved, int picture, int x, int y) {
    // The pixel is an index into the saved palette, not a colour. Check pictureCount first, as
    // picture is not checked here.
    const int colour = imagePixel(saved.view.pictures[picture].image, x, y);
    return egaRgb(saved.view.palette.colors[colour]);
}

void expectPalette(const SavedTask& saved, const platform::gfx::Palette& palette) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(saved.view.palette.colors[i], palette.colors[i]) << i;
}

std::string import(const std::string& name, const std::string& cropKeys) {
    // cropKeys joins a single key line, so its keys are separated by spaces.
    return "key Enter\ntype " + name + "\nkey Enter\nsnap crop.png\nkey " + cropKeys + "\n";
}

tests_editor_shell::EditorRun runPictures(
    const std::string& folder, const std::string& steps,
    const std::vector<std::pair<std::string, std::string>>& env) {
    return tests_editor_shell::runEditor(
        folder, openSubmenu(BAR_PICT) + steps + saveFramelessAndQuit(BAR_PICT), env);
}

bool haveNetpbm() {
    // The shell's command -v exits with 0 only if it finds the program.
    return std::system("command -v ppmtopcx >/dev/null 2>&1") == 0;
}

void writePpm(const std::string& path, int width, int height,
              const std::function<uint32_t(int, int)>& rgbAt) {
    std::ofstream out(path);
    out << "P3\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // rgbAt must leave the top byte zero, or red would exceed the declared maximum of 255.
            const uint32_t c = rgbAt(x, y);
            out << (c >> 16) << ' ' << ((c >> 8) & 0xFF) << ' ' << (c & 0xFF) << '\n';
        }
}

}  // namespace tests_editor_tools
