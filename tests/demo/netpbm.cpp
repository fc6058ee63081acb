/*
 * Runs pcxtoppm through the shell, loads the PPM it writes, and compares that image with a planar
 * image block by way of a colour map. The program's path is fixed at build time, and callers must
 * check that pcxtoppm() is not null before they call decodePcx.
 */
#include "tests/demo/netpbm.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/scenario.h"

namespace tests_demo {

const char* pcxtoppm() {
#ifdef PCXTOPPM_PATH
    return PCXTOPPM_PATH;
#else
    return nullptr;
#endif
}

Ppm decodePcx(const std::string& pcxPath) {
    std::string ppmPath = tests_support::makeFolder("ppm") + "/picture.ppm";
    std::string command =
        std::string(pcxtoppm()) + " '" + pcxPath + "' >'" + ppmPath + "' 2>/dev/null";
    Ppm ppm;
    if (std::system(command.c_str()) != 0) return ppm;
    std::string bytes = tests_support::readFile(ppmPath);
    int maxValue = 0;
    int used = 0;
    // %n is not counted in the result, so a full header gives 3. A fresh Ppm is returned on
    // failure because width and height may already be filled in.
    if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &ppm.width, &ppm.height, &maxValue, &used) !=
            3 ||
        maxValue != 255)
        return Ppm{};
    // used stops after the 255, and one whitespace byte separates it from the pixels: after "P6 13
    // 3 255" used is 11 and pixels start at 12.
    ppm.rgb.assign(bytes.begin() + used + 1, bytes.end());
    return ppm;
}

int blockWidth(const uint8_t* block) {
    // The header stores width - 1, low byte first: 7F 02 is 639, so 640 pixels.
    return (block[0] | block[1] << 8) + 1;
}

int blockHeight(const uint8_t* block) {
    return (block[2] | block[3] << 8) + 1;
}

int blockColour(const uint8_t* block, int x, int y) {
    int strip = (blockWidth(block) + 7) / 8;
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) {
        // Each row holds four strips, plane 3 first, with the leftmost pixel in the top bit. At
        // width 13 a strip is 2 bytes, so pixel (9, 1) in plane 0 is byte 4 + 7 * 2 + 1 = 19, mask
        // 0x40.
        uint8_t byte = block[4 + (y * 4 + 3 - plane) * strip + x / 8];
        if (byte & (0x80 >> (x % 8))) colour |= 1 << plane;
    }
    return colour;
}

std::string firstDifference(const Ppm& ppm, const uint8_t* block, const uint8_t* map,
                            bool onePlane) {
    int width = blockWidth(block);
    int height = blockHeight(block);
    // This check also keeps the rgb index below within the vector.
    if (ppm.width != width || ppm.height != height ||
        ppm.rgb.size() != static_cast<size_t>(width) * height * 3)
        return "size " + std::to_string(ppm.width) + "x" + std::to_string(ppm.height) + " for " +
               std::to_string(width) + "x" + std::to_string(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int colour = blockColour(block, x, y);
            if (onePlane && colour != 0) colour = 15;
            const uint8_t* got = &ppm.rgb[(static_cast<size_t>(y) * width + x) * 3];
            for (int c = 0; c < 3; ++c)
                if (got[c] != map[colour * 3 + c])
                    return std::to_string(x) + "," + std::to_string(y) + ": colour " +
                           std::to_string(colour);
        }
    return "";
}

}  // namespace tests_demo
