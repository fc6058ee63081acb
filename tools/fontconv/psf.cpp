// PSF 1: magic 0x36 0x04, a mode byte (bit 0: 512 glyphs), the glyph height, then the glyphs.
#include "tools/fontconv/psf.h"

#include <zlib.h>

namespace tools::fontconv {

namespace {

constexpr uint8_t PSF1_MAGIC0 = 0x36;
constexpr uint8_t PSF1_MAGIC1 = 0x04;
constexpr uint8_t PSF1_MODE512 = 0x01;
constexpr int GLYPHS = 256;

bool readAll(const std::string& path, std::vector<uint8_t>* bytes) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    uint8_t chunk[4096];
    int count = 0;
    // gzread gives the number of bytes, 0 at the end of the data and -1 on an error, so the loop
    // stops on both of the last two and count must be looked at afterwards.
    while ((count = gzread(file, chunk, sizeof chunk)) > 0)
        bytes->insert(bytes->end(), chunk, chunk + count);
    bool ok = count == 0;
    gzclose(file);
    return ok;
}

}  // namespace

bool readPsf(const std::string& path, Font* font, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!readAll(path, &bytes)) {
        *error = path + ": cannot be read";
        return false;
    }
    if (bytes.size() < 4 || bytes[0] != PSF1_MAGIC0 || bytes[1] != PSF1_MAGIC1) {
        *error = path + ": not a PSF 1 font";
        return false;
    }
    int height = bytes[3];
    // One byte is one row of 8 pixels: height 16 needs 256 * 16 = 4096 bytes, so a file of at
    // least 4100 with the header.
    size_t size = static_cast<size_t>(GLYPHS) * height;
    // Height 0 must be refused by itself, as it would pass the size test; bytes after the glyphs
    // are ignored.
    if ((bytes[2] & PSF1_MODE512) || height == 0 || bytes.size() < 4 + size) {
        *error = path + ": not a font of 256 glyphs 8 pixels wide";
        return false;
    }
    font->height = height;
    font->glyphs.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(size));
    return true;
}

}  // namespace tools::fontconv
