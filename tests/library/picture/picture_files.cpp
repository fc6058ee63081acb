/*
 * Builds picture files in memory: a colour function becomes an image, gdk-pixbuf turns the image
 * into file bytes, and the size fields of such a file can then be overwritten. withSize finds the
 * format from the content and hands a copy to the helper for it, so the caller's bytes stay as
 * they were. The helpers write high byte first for PNG and JPEG, low byte first for GIF and BMP.
 * The pixel data are not touched, so a changed file claims a size its data do not bear out. The
 * fixed offsets suit the files made here and are not checked against the file's length.
 */
#include "tests/library/picture/picture_files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "library/picture/decode.h"

namespace tests_library_picture {

namespace {

namespace picture = library::picture;

void putBig32(uint8_t* at, uint32_t value) {
    // The highest byte goes first: 4097 is 0x1001 and becomes 00 00 10 01.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void putBig16(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
}

void putLittle16(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void putLittle32(uint8_t* at, int value) {
    putLittle16(at, value & 0xFFFF);
    putLittle16(at + 2, (value >> 16) & 0xFFFF);
}

// PNG: IHDR is the first chunk, at 8; its CRC covers its type and data.
Bytes pngWithSize(Bytes file, int widthPx, int heightPx) {
    putBig32(&file[16], static_cast<uint32_t>(widthPx));
    putBig32(&file[20], static_cast<uint32_t>(heightPx));
    // The 17 bytes are 4 of type and 13 of data, so the CRC itself lies at 12 + 17 = 29. It must
    // be computed after both sizes are written, because it covers them.
    putBig32(&file[29], static_cast<uint32_t>(crc32(0, &file[12], 17)));
    return file;
}

// JPEG: the frame header (SOF0, FF C0) holds the height, then the width.
Bytes jpegWithSize(Bytes file, int widthPx, int heightPx) {
    // The search starts behind the two-byte start marker and goes byte by byte. The height is at i
    // + 5, after the marker, a two-byte length and one byte of precision; i + 8 is the last byte
    // written.
    for (size_t i = 2; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            putBig16(&file[i + 5], heightPx);
            putBig16(&file[i + 7], widthPx);
            break;
        }
    }
    return file;
}

// GIF: the logical screen at 6, and each image descriptor (0x2C) after its position.
Bytes gifWithSize(Bytes file, int widthPx, int heightPx) {
    putLittle16(&file[6], widthPx);
    putLittle16(&file[8], heightPx);
    // The header and logical screen end at 13. A 0x2C can also occur inside other data, so it
    // counts only after a zero, such as the one that ends the block before a descriptor. The loop
    // does not stop at the first match, as each frame has a descriptor of its own.
    for (size_t i = 13; i + 9 < file.size(); ++i) {
        if (file[i] == 0x2C && file[i - 1] == 0x00) {
            putLittle16(&file[i + 5], widthPx);
            putLittle16(&file[i + 7], heightPx);
        }
    }
    return file;
}

// BMP: the info header's width and height at 18 and 22.
Bytes bmpWithSize(Bytes file, int widthPx, int heightPx) {
    putLittle32(&file[18], widthPx);
    putLittle32(&file[22], heightPx);
    return file;
}

}  // namespace

picture::RgbaImage imageOf(int widthPx, int heightPx, uint32_t (*colour)(int x, int y)) {
    picture::RgbaImage image{widthPx, heightPx, {}};
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x) {
            const uint32_t c = colour(x, y);
            for (int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<uint8_t>(c >> shift));
        }
    return image;
}

Bytes encodeAs(const char* type, const picture::RgbaImage& image) {
    const bool alpha = std::strcmp(type, "png") == 0;
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, image.widthPx, image.heightPx);
    // gdk-pixbuf may pad its rows, so a row starts at y * stride: three pixels of 3 bytes fill 9
    // bytes, but the next row may begin later.
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
    // This must match the pixbuf's own layout. With 3 channels the copy leaves out the alpha byte
    // of each source pixel.
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < image.heightPx; ++y)
        for (int x = 0; x < image.widthPx; ++x)
            std::memcpy(pixels + y * stride + x * channels,
                        &image.rgba[4 * (size_t{1} * y * image.widthPx + x)], channels);
    gchar* buffer = nullptr;
    gsize size = 0;
    const char* quality = std::strcmp(type, "jpeg") == 0 ? "95" : nullptr;
    // The option list ends at the first null key, so without a quality the arguments after it are
    // ignored.
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, quality ? "quality" : nullptr,
                              quality, nullptr);
    Bytes bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

Bytes twoFrameGif() {
    // Written once by ImageMagick: convert -size 4x2 xc:red ... -delay 10 t.gif
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf1, 0x00, 0x00,
            0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21,
            0xf9, 0x04, 0x01, 0x00, 0x00, 0x02, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54,
            0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00,
            0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x44,
            0x80, 0x28, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c,
            0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x80, 0x00, 0xff, 0x00, 0x00,
            0x00, 0x00, 0x02, 0x03, 0x84, 0x6f, 0x05, 0x00, 0x3b};
}

Bytes withSize(const Bytes& file, int widthPx, int heightPx) {
    switch (picture::formatOf(file.data(), file.size())) {
        case picture::Format::PNG:
            return pngWithSize(file, widthPx, heightPx);
        case picture::Format::JPEG:
            return jpegWithSize(file, widthPx, heightPx);
        case picture::Format::GIF:
            return gifWithSize(file, widthPx, heightPx);
        case picture::Format::BMP:
            return bmpWithSize(file, widthPx, heightPx);
        case picture::Format::UNKNOWN:
            break;
    }
    // A file of no known format comes back unchanged.
    return file;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

}  // namespace tests_library_picture
