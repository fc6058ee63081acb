// libjpeg reports errors by a jump back to where decoding began: the jump leaves only
// libjpeg's own frames and records reached through pointers, so nothing of C++ is left
// half done.
#include "library/picture/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "library/picture/orientation.h"

namespace library::picture {

namespace {

struct Errors {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to Errors
    std::jmp_buf jump;
    bool cutShort = false;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Warnings that the data ended before the picture did; libjpeg's other warnings are of
// data it could decode, and its traces go nowhere.
void noteWarning(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    const int code = errors->manager.msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF)) errors->cutShort = true;
}

struct Decoding {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    RgbaImage* image = nullptr;
    jpeg_decompress_struct info{};
    Errors errors;
    int orientation = 1;
    Decoded result = Decoded::DAMAGED;
};

// CMYK as Adobe's programs write it (inverted) to red, green and blue, in place.
void cmykToRgba(uint8_t* pixels, int widthPx) {
    for (int x = 0; x < widthPx; ++x, pixels += 4) {
        const unsigned k = pixels[3];
        for (int c = 0; c < 3; ++c) pixels[c] = static_cast<uint8_t>(pixels[c] * k / 255);
        pixels[3] = 0xFF;
    }
}

bool readRows(Decoding& d) {
    jpeg_decompress_struct& info = d.info;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    if (info.output_components != 4) return false;
    d.image->widthPx = width;
    d.image->heightPx = height;
    d.image->rgba.resize(size_t{4} * width * height);
    while (info.output_scanline < info.output_height) {
        uint8_t* row = d.image->rgba.data() + size_t{4} * width * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1 || d.errors.cutShort) return false;
        if (cmyk) cmykToRgba(row, width);
    }
    jpeg_finish_decompress(&info);
    return !d.errors.cutShort;
}

void decodeInto(Decoding& d) {
    if (setjmp(d.errors.jump) != 0) return;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, d.bytes, static_cast<unsigned long>(d.size));
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return;
    if (d.info.image_width == 0 || d.info.image_height == 0 ||
        int64_t{d.info.image_width} * d.info.image_height > MAX_PIXELS) {
        d.result = Decoded::TOO_LARGE;
        return;
    }
    // The saved segments go when decoding ends. Of the APP1 segments (Exif, XMP, ...)
    // the first that turns the picture counts.
    for (jpeg_saved_marker_ptr m = d.info.marker_list; m != nullptr; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && d.orientation == 1)
            d.orientation = exifOrientation(m->data, m->data_length);
    if (!readRows(d)) return;
    turnUpright(d.image, d.orientation);
    d.result = Decoded::OK;
}

}  // namespace

Decoded decodeJpeg(const uint8_t* bytes, size_t size, RgbaImage* image) {
    Decoding d;
    d.bytes = bytes;
    d.size = size;
    d.image = image;
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = jumpBack;
    d.errors.manager.emit_message = noteWarning;
    decodeInto(d);
    jpeg_destroy_decompress(&d.info);
    if (d.result != Decoded::OK) *image = RgbaImage{};
    return d.result;
}

}  // namespace library::picture
