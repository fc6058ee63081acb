// Snapshots through libpng's simplified writer; each is logged as "snap FILE".
#include "platform/headless/snapshot.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "platform/machine/machine.h"
#include "platform/vga/vga.h"

namespace platform::headless {

// Both functions build the whole output in memory from the current state of the emulated display,
// then write it to the given path in one go. A failure to write is reported on stderr and returned
// as false.
bool writeSnapshot(const char* path) {
    int height = platform::vga::heightPx();
    std::vector<uint32_t> pixels(static_cast<size_t>(platform::vga::WIDTH_PX) * height);
    platform::vga::renderRgb(pixels.data());
    for (uint32_t& p : pixels) p |= 0xFF000000u;  // opaque, as BGRA bytes on little-endian hosts
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = platform::vga::WIDTH_PX;
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;
    // The zero stride means rows packed without gaps, which is how the buffer was sized; a
    // direct-colour format needs no colormap.
    bool written = png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr) != 0;
    platform::machine::logEvent("snap %s", path);
    if (!written) std::fprintf(stderr, "snap: %s cannot be written\n", path);
    return written;
}

bool writeScreenText(const char* path) {
    const platform::vga::TextCell* cells = platform::vga::textCells();
    std::string text;
    for (int row = 0; row < platform::vga::TEXT_ROWS; ++row) {
        std::string line;
        for (int column = 0; column < platform::vga::TEXT_COLUMNS; ++column) {
            char character =
                static_cast<char>(cells[row * platform::vga::TEXT_COLUMNS + column].character);
            line += platform::charset::glyphsToUtf8(&character, 1);
        }
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
        // empty but keeps its line break.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    FILE* file = std::fopen(path, "wb");
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered text may reach the file only at fclose, so a failure there also counts as not
    // written.
    if (file != nullptr && std::fclose(file) != 0) written = false;
    if (!written) std::fprintf(stderr, "screen: %s cannot be written\n", path);
    return written;
}

}  // namespace platform::headless
