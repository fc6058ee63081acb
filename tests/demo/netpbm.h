#pragma once
// Checks PCX files with netpbm's pcxtoppm, a reader written elsewhere, against the
// pixels of an image block.
#include <cstdint>
#include <string>
#include <vector>

namespace tests_demo {

// The path of pcxtoppm, or nullptr when netpbm is not installed.
const char* pcxtoppm();

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Decodes the PCX file; an empty image when pcxtoppm refuses it.
Ppm decodePcx(const std::string& pcxPath);

// The colour number of pixel (x, y) of an image block (platform::gfx::getImage layout).
int blockColour(const uint8_t* block, int x, int y);
int blockWidth(const uint8_t* block);
int blockHeight(const uint8_t* block);

// The first pixel where the image differs from the block's colours shown through the
// map (16 RGB triples), as "x,y: ..."; empty when every pixel matches. onePlane maps
// every colour but 0 to 15, as a two-colour file shows it.
std::string firstDifference(const Ppm& ppm, const uint8_t* block, const uint8_t* map,
                            bool onePlane);

}  // namespace tests_demo
