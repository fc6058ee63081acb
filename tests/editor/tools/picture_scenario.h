#pragma once
// What the picture tests share: the test pictures and their palette, the colours an
// EGA palette value shows, netpbm's pictures, and the script steps of an import.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/graphics.h"
#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {

// A test picture: colour numbers that differ in every plane from pixel to pixel.
int pattern(int x, int y);
// The palette of the files the test makes: the default one with colours 3 and 12 moved.
platform::gfx::Palette filePalette();
// Writes a four-plane PCX file of the pattern with filePalette().
void writeTestPcx(const std::string& path, int width, int height);
// The colour an EGA palette value shows: bits 0-2 blue, green, red at two thirds,
// bits 3-5 at one third.
uint32_t egaRgb(int value);
// The colour pixel (x, y) of a saved picture shows through the saved palette.
uint32_t savedRgb(const SavedTask& saved, int picture, int x, int y);
void expectPalette(const SavedTask& saved, const platform::gfx::Palette& palette);

// From the Graphics submenu with Добавить highlighted: the file typed as name, a
// snapshot crop.png, then the crop's keys.
std::string import(const std::string& name, const std::string& cropKeys);
// From the Graphics submenu: opens the submenu, runs the steps, saves and quits.
tests_editor_shell::EditorRun runPictures(
    const std::string& folder, const std::string& steps,
    const std::vector<std::pair<std::string, std::string>>& env = {});

bool haveNetpbm();
void writePpm(const std::string& path, int width, int height,
              const std::function<uint32_t(int, int)>& rgbAt);

}  // namespace tests_editor_tools
