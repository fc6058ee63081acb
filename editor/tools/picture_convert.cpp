// The picture is read whole into the host's memory (not DOS memory: only the image cut
// out of the screen becomes the task's), decoded and made into the screen's 16 colours
// by the picture reader and conversion that quizimg uses.
#include "editor/tools/picture_convert.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/tools/picture_tools.h"
#include "library/picture/convert.h"
#include "library/picture/decode.h"
#include "library/picture/task_rule.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"

namespace editor::tools {

namespace {

namespace picture = library::picture;

constexpr int16_t NOT_READ = -20;     // the file cannot be read whole
constexpr int16_t NOT_DECODED = -21;  // not a picture of these formats, damaged or too large
constexpr uint32_t CHUNK_BYTES = 1 << 16;

bool readWhole(const char* name, std::vector<uint8_t>* bytes) {
    const int handle = platform::dos::open(name, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    const int32_t length = platform::dos::length(handle);
    bool whole = length >= 0 && static_cast<uint64_t>(length) <= picture::MAX_FILE_BYTES;
    if (whole) {
        bytes->resize(static_cast<size_t>(length));
        size_t done = 0;
        while (done < bytes->size()) {
            const auto want =
                static_cast<uint32_t>(std::min<size_t>(CHUNK_BYTES, bytes->size() - done));
            const int32_t got = platform::dos::read(handle, bytes->data() + done, want);
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        whole = done == bytes->size();
    }
    platform::dos::close(handle);
    return whole;
}

// " С растрированием " / " Без растрирования "; false after Esc.
bool askDithering(editor::shell::Ui& ui, bool* dither) {
    editor::shell::MenuItem ditherItems[] = {
        {" С растрированием "_cp866, "Смешивать цвета точками: для фотографий"_cp866, "Dither"},
        {" Без растрирования "_cp866, "Ровные цвета: для рисунков и чертежей"_cp866, "Flat"},
        {},
    };
    const int chosen = editor::shell::chooseButton(ui, ditherItems, 2);
    *dither = chosen == 0;
    return chosen >= 0;
}

// The task's palette and the colours its text lines use decide the picture's palette.
picture::PaletteRule taskRule(const library::Task& task, const platform::gfx::Palette& palette) {
    uint16_t linesColours = 0;
    for (int i = 0; i < task.textCount; ++i)
        linesColours |= picture::lineColourBit(task.lines[i].colour);
    return picture::ruleForTask(task.pictureCount > 0, palette.colors, linesColours);
}

// The colour numbers into the four planes from the top left of page 0.
void drawPlanes(const picture::IndexedPicture& converted) {
    const int rowBytes = (converted.widthPx + 7) / 8;
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    for (int y = 0; y < converted.heightPx; ++y) {
        const uint8_t* pixels = converted.indices.data() + size_t{1} * y * converted.widthPx;
        for (int plane = 0; plane < platform::vga::PLANES; ++plane) {
            std::fill(row.begin(), row.end(), 0);
            for (int x = 0; x < converted.widthPx; ++x)
                if (pixels[x] >> plane & 1) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            std::memcpy(platform::vga::plane(plane) + y * platform::vga::BYTES_PER_ROW, row.data(),
                        row.size());
        }
    }
}

}  // namespace

bool kitDrawsFile(const char* name) {
    uint8_t header[platform::pcx::HEADER_BYTES] = {};
    const int handle = platform::dos::open(name, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    const int32_t got = platform::dos::read(handle, header, platform::pcx::HEADER_BYTES);
    platform::dos::close(handle);
    return got > 0 && header[0] == platform::pcx::MANUFACTURER &&
           picture::formatOf(header, static_cast<size_t>(got)) != picture::Format::PCX;
}

int16_t drawConvertedPicture(editor::task::Editor& editor, const char* name, DrawnSize* size) {
    std::vector<uint8_t> bytes;
    if (!readWhole(name, &bytes)) return NOT_READ;
    picture::RgbaImage image;
    if (picture::decodePicture(bytes.data(), bytes.size(), &image) != picture::Decoded::OK)
        return NOT_DECODED;
    bytes = {};
    picture::ConvertOptions options;
    if (!askDithering(editor.ui, &options.dither)) return IMPORT_CANCELLED;
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    options.mode = editor.graphMode;
    options.rule = taskRule(editor.task, palette);
    const picture::IndexedPicture converted = picture::convertPicture(image, options);
    drawPlanes(converted);
    // The DAC back to the EGA colours (the 640 x 480 mode shows the registers through it).
    platform::vga::resetPalette();
    palette.size = picture::PALETTE_ENTRIES;
    for (int e = 0; e < picture::PALETTE_ENTRIES; ++e)
        palette.colors[e] = static_cast<int8_t>(converted.palette[e]);
    platform::gfx::setAllPalette(&palette);
    *size = {converted.widthPx, converted.heightPx};
    // The teacher sees why the picture's colours are not its own.
    static const char* const ONTO_TASK[] = {"Рисунок переведён в палитру задачи"_cp866, nullptr};
    if (editor.task.pictureCount > 0) editor::shell::showMessage(editor.ui, ONTO_TASK);
    return 0;
}

}  // namespace editor::tools
