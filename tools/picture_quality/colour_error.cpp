// picture_error SOURCE.png RESULT.png: the mean CIEDE2000 colour difference between two
// pictures of one size, both seen from a step back: blurred with a Gaussian of sigma
// 1.2 pixels in linear light (as S-CIELAB does), so that a dithered region is judged by
// the colour it mixes to. Little CMS gives CIELAB and the difference formula.
#include <lcms2.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "library/host_files.h"
#include "library/picture/colour.h"
#include "library/picture/decode.h"

namespace {

namespace picture = library::picture;

constexpr double SIGMA_PX = 1.2;
constexpr int RADIUS_PX = 4;  // about 3.3 sigma

// Rows run from the top without padding, so pixel (x, y) starts at rgb[3 * (y * widthPx + x)].
struct Plane {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<float> rgb;  // linear light, 3 per pixel
};

// Fills plane only after both the read and the decoding succeed; on failure it reports the path
// and leaves plane as it was.
bool readPicture(const char* path, Plane* plane) {
    std::vector<uint8_t> bytes;
    std::string reason;
    picture::RgbaImage image;
    if (library::readWholeFile(path, picture::MAX_FILE_BYTES, &bytes, &reason) !=
            library::Read::OK ||
        picture::decodePicture(bytes.data(), bytes.size(), &image) != picture::Decoded::OK) {
        std::fprintf(stderr, "picture_error: cannot read %s\n", path);
        return false;
    }
    plane->widthPx = image.widthPx;
    plane->heightPx = image.heightPx;
    plane->rgb.resize(size_t{3} * image.widthPx * image.heightPx);
    // The source has four bytes a pixel and the plane three floats; the fourth byte, alpha, is
    // skipped and so has no effect on the result.
    for (size_t i = 0; i < plane->rgb.size() / 3; ++i)
        for (int c = 0; c < 3; ++c)
            plane->rgb[3 * i + c] = picture::linearOf(image.rgba[4 * i + c]);
    return true;
}

// Nine weights, symmetric about the middle one. Before scaling they are 1 at the centre, about
// 0.71 one pixel away and about 0.004 at the ends; dividing by their sum makes them add up to 1,
// so an area of one colour keeps its colour.
std::vector<float> kernel() {
    std::vector<float> weights(2 * RADIUS_PX + 1);
    float sum = 0;
    for (int i = -RADIUS_PX; i <= RADIUS_PX; ++i)
        sum += weights[i + RADIUS_PX] =
            static_cast<float>(std::exp(-i * i / (2 * SIGMA_PX * SIGMA_PX)));
    for (float& w : weights) w /= sum;
    return weights;
}

// One pass of the separable blur along x (step 1) or y; edges repeat the last pixel.
Plane blurAlong(const Plane& in, bool alongX) {
    const std::vector<float> weights = kernel();
    // The copy gives out its size; sums are read from in alone, so pixels already blurred never
    // feed into their neighbours.
    Plane out = in;
    const int length = alongX ? in.widthPx : in.heightPx;
    for (int y = 0; y < in.heightPx; ++y) {
        for (int x = 0; x < in.widthPx; ++x) {
            const int at = alongX ? x : y;
            float sum[3] = {};
            for (int k = -RADIUS_PX; k <= RADIUS_PX; ++k) {
                // Clamps to the row or column: at position 0 the offsets -4 to 0 all read pixel 0,
                // and a picture one pixel wide passes through the x pass unchanged apart from
                // rounding.
                const int from = std::min(std::max(at + k, 0), length - 1);
                const size_t pixel =
                    alongX ? size_t{1} * y * in.widthPx + from : size_t{1} * from * in.widthPx + x;
                for (int c = 0; c < 3; ++c)
                    sum[c] += weights[k + RADIUS_PX] * in.rgb[3 * pixel + c];
            }
            const size_t pixel = size_t{1} * y * in.widthPx + x;
            for (int c = 0; c < 3; ++c) out.rgb[3 * pixel + c] = sum[c];
        }
    }
    return out;
}

// Converts linear RGB to CIELAB, one result per pixel in the same order. The profile has the sRGB
// primaries and white point but a gamma of 1.0, because readPicture has already made the values
// linear; an sRGB curve here would linearise them twice.
std::vector<cmsCIELab> labOf(const Plane& plane) {
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    // All three channels share one curve, which is why it is freed just once below.
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsHPROFILE rgb = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // The relative colorimetric intent maps the D65 white to the Lab white, so RGB (1, 1, 1) comes
    // out near L 100, a 0, b 0.
    cmsHTRANSFORM transform = cmsCreateTransform(rgb, TYPE_RGB_FLT, lab, TYPE_Lab_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    std::vector<cmsCIELab> labs(plane.rgb.size() / 3);
    cmsDoTransform(transform, plane.rgb.data(), labs.data(),
                   static_cast<cmsUInt32Number>(labs.size()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(rgb);
    cmsFreeToneCurve(linear);
    return labs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_error SOURCE RESULT\n");
        return 2;
    }
    Plane source, result;
    if (!readPicture(argv[1], &source) || !readPicture(argv[2], &result)) return 1;
    // The sum below walks both lists by one index, so equal sizes are required; equal pixel counts
    // would not do, as 2 x 6 and 3 x 4 would pair unrelated pixels.
    if (source.widthPx != result.widthPx || source.heightPx != result.heightPx) {
        std::fprintf(stderr, "picture_error: the pictures differ in size\n");
        return 1;
    }
    // Blurring along x and then y equals one 9 x 9 Gaussian, at 18 samples a pixel instead of 81.
    const std::vector<cmsCIELab> seen = labOf(blurAlong(blurAlong(source, true), false));
    const std::vector<cmsCIELab> made = labOf(blurAlong(blurAlong(result, true), false));
    double sum = 0;
    // The three ones are the formula's weights for lightness, chroma and hue. Each pixel counts
    // equally: differences of 0 and 3 over two pixels print 1.50.
    for (size_t i = 0; i < seen.size(); ++i) sum += cmsCIE2000DeltaE(&seen[i], &made[i], 1, 1, 1);
    std::printf("%.2f\n", sum / static_cast<double>(seen.size()));
    return 0;
}
