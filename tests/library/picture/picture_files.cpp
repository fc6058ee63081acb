/*
 * Builds picture files in memory and damages them in chosen ways for the decoder's tests. Pixels
 * painted by a callback go into an RGBA image, which an encoder turns into the bytes of a file.
 * Those bytes can then pass through a second step, which recognises the format from the content
 * and either overwrites the size fields or cuts the file short. That step works at fixed offsets
 * or by walking chunks and segments, so it relies on well-formed input. Nothing is kept between
 * calls: the work is done on copies, and the file passed in stays as it was.
 */
#include "tests/library/picture/picture_files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "library/picture/decode.h"

namespace tests_library_picture {

namespace {

namespace picture = library::picture;

// Most significant byte first, as PNG stores numbers: 640 becomes 00 00 02 80.
void putBig32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Keeps the low 16 bits only, so a size above 65535 would wrap.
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
    // The 17 bytes are the chunk type (4) and the IHDR data (13). This must come after both sizes
    // are written, or the checksum would cover the old ones.
    putBig32(&file[29], static_cast<uint32_t>(crc32(0, &file[12], 17)));
    return file;
}

// JPEG: the frame header (baseline SOF0, FF C0, or progressive SOF2, FF C2) holds the
// height, then the width.
Bytes jpegWithSize(Bytes file, int widthPx, int heightPx) {
    // Starts after the two-byte start marker. The bound keeps the last byte written, at i + 8,
    // inside the file.
    for (size_t i = 2; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
            // Marker (2), segment length (2) and sample precision (1) come before the height.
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
    // Bytes 0 to 12 are the signature and the logical screen. There is no break after a match, so
    // later frames get the new size too.
    for (size_t i = 13; i + 9 < file.size(); ++i) {
        // The zero before the descriptor is typically the terminator of the block in front of it.
        // Asking for it rules out many 0x2C bytes that are merely data.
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

// PCX: the corners, from (0, 0) to the maxima at 8 and 10; the bytes per line at 66.
Bytes pcxWithSize(Bytes file, int widthPx, int heightPx) {
    // The maxima are inclusive, so a width of 640 is stored as 639.
    putLittle16(&file[8], widthPx - 1);
    putLittle16(&file[10], heightPx - 1);
    // A line takes an even number of bytes: width 5 gives 6, width 4 stays 4. colourPcx pads its
    // lines by the same rule, and the two must agree.
    putLittle16(&file[66], widthPx + (widthPx & 1));
    return file;
}

size_t bigAt(const Bytes& file, size_t at) {
    return size_t{file[at]} << 8 | file[at + 1];
}

// PNG: the first IDAT chunk; JPEG: the start of scan (FF DA); GIF: the first image
// descriptor; BMP: the pixels' offset at 10; PCX: its 128-byte header.
size_t imageDataAt(const Bytes& file) {
    switch (picture::formatOf(file.data(), file.size())) {
        case picture::Format::PNG:
            // Steps from chunk to chunk: the 12 bytes are length, type and CRC around the data.
            // IHDR at 8 has 13 bytes of data, so the next chunk is at 33. The result points at the
            // length field of IDAT, not at its type.
            for (size_t at = 8; at + 8 <= file.size();
                 at += 12 + (bigAt(file, at) << 16 | bigAt(file, at + 2)))
                if (std::memcmp(&file[at + 4], "IDAT", 4) == 0) return at;
            break;
        case picture::Format::JPEG:
            // A segment's length counts its own two bytes but not the marker. A segment at 2 with
            // length 16 therefore ends at 20.
            for (size_t at = 2; at + 4 <= file.size(); at += 2 + bigAt(file, at + 2))
                if (file[at + 1] == 0xDA) return at;
            break;
        case picture::Format::GIF:
            // With bit 7 set a global colour table follows the 13 bytes. Its size comes from the
            // low three bits: a value of 1 means 4 colours, 12 bytes, and a result of 25.
            return 13 + ((file[10] & 0x80) ? 3u << ((file[10] & 7) + 1) : 0u);
        case picture::Format::BMP:
            return file[10] | file[11] << 8;
        case picture::Format::PCX:
            return 128;
        case picture::Format::UNKNOWN:
            break;
    }
    // With no image data found the whole file counts as header, so beforeImageData returns all of
    // it.
    return file.size();
}

// Called by libpng for each piece of output; the pointer is the one interlacedPng gave to
// png_set_write_fn.
void appendTo(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

picture::RgbaImage imageOf(int widthPx, int heightPx, uint32_t (*colour)(int x, int y)) {
    picture::RgbaImage image{widthPx, heightPx, {}};
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x) {
            const uint32_t c = colour(x, y);
            // From the top byte down, so 0xRRGGBBAA lands in memory as R, G, B, A whatever the
            // machine's byte order.
            for (int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<uint8_t>(c >> shift));
        }
    return image;
}

Bytes encodeAs(const char* type, const picture::RgbaImage& image) {
    const bool alpha = std::strcmp(type, "png") == 0;
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, image.widthPx, image.heightPx);
    // Rows may be padded: three RGB pixels need 9 bytes but take 12. Hence the copy pixel by
    // pixel, which also drops alpha when there are three channels.
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < image.heightPx; ++y)
        for (int x = 0; x < image.widthPx; ++x)
            std::memcpy(pixels + y * stride + x * channels,
                        &image.rgba[4 * (size_t{1} * y * image.widthPx + x)], channels);
    gchar* buffer = nullptr;
    gsize size = 0;
    const char* quality = std::strcmp(type, "jpeg") == 0 ? "95" : nullptr;
    // The options end at the first null key, so for PNG and BMP the list is empty.
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, quality ? "quality" : nullptr,
                              quality, nullptr);
    Bytes bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

Bytes interlacedPng(const picture::RgbaImage& image) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.widthPx),
                 static_cast<png_uint_32>(image.heightPx), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.heightPx; ++y)
        rows.push_back(const_cast<png_bytep>(&image.rgba[size_t{4} * image.widthPx * y]));
    // libpng keeps these pointers without copying the pixels, so rows and image must live until
    // png_write_png returns.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes jpegOf(const picture::RgbaImage& image, JpegKind kind) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.widthPx);
    info.image_height = static_cast<JDIMENSION>(image.heightPx);
    info.input_components = 4;
    info.in_color_space = kind == JpegKind::ADOBE_CMYK ? JCS_CMYK : JCS_EXT_RGBA;
    // Picks the file's colour space from in_color_space, so that must be set before. The calls
    // that follow change these defaults and would be undone if made earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (kind == JpegKind::PROGRESSIVE) jpeg_simple_progression(&info);
    if (kind == JpegKind::GREY) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> cmyk(size_t{4} * image.widthPx);
    // jpeg_write_scanlines advances next_scanline itself.
    while (info.next_scanline < info.image_height) {
        const uint8_t* rgba = &image.rgba[size_t{4} * image.widthPx * info.next_scanline];
        JSAMPROW row = const_cast<JSAMPROW>(rgba);
        if (kind == JpegKind::ADOBE_CMYK) {
            // Inverted, as Adobe's programs store it: the key is the brightest component.
            for (int x = 0; x < image.widthPx; ++x) {
                // The lower limit of 1 avoids dividing by zero on black. (200, 100, 50) gives key
                // 200 and is stored as 255, 127, 63, 200; multiplying each colour by key / 255
                // brings back the pixel, to within rounding.
                const int key =
                    std::max({rgba[4 * x], rgba[4 * x + 1], rgba[4 * x + 2], uint8_t{1}});
                for (int c = 0; c < 3; ++c)
                    cmyk[4 * x + c] = static_cast<uint8_t>(rgba[4 * x + c] * 255 / key);
                cmyk[4 * x + 3] = static_cast<uint8_t>(key);
            }
            row = cmyk.data();
        }
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    // jpeg_mem_dest allocates with malloc and leaves the buffer to the caller, hence free and not
    // g_free.
    std::free(buffer);
    return out;
}

Bytes colourPcx(const picture::RgbaImage& image, int planes) {
    Bytes file(128, 0);
    file[0] = 10;
    file[1] = 5;
    file[2] = 1;
    file[3] = 8;
    file[65] = static_cast<uint8_t>(planes);
    const int lineBytes = image.widthPx + (image.widthPx & 1);
    file = pcxWithSize(file, image.widthPx, image.heightPx);
    auto put = [&](uint8_t value) {
        // A byte with both top bits set is read as a run count, so such a value is written as a
        // run of one: 200 becomes C1 C8. Smaller values stand for themselves.
        if (value >= 0xC0) file.push_back(0xC1);
        file.push_back(value);
    };
    for (int y = 0; y < image.heightPx; ++y) {
        const uint8_t* row = &image.rgba[size_t{4} * image.widthPx * y];
        for (int plane = 0; plane < planes; ++plane)
            for (int x = 0; x < lineBytes; ++x) {
                // The padding byte of an odd width repeats the last pixel. Each line holds its
                // planes one after another.
                const uint8_t* p = row + 4 * std::min(x, image.widthPx - 1);
                put(planes == 3
                        ? p[plane]
                        : static_cast<uint8_t>((p[0] & 0xE0) | (p[1] & 0xE0) >> 3 | p[2] >> 6));
            }
    }
    if (planes == 1) {
        file.push_back(12);
        // Widens each index back to 8 bits by repeating its bits, so that full strength gives 255.
        // Pixel (200, 100, 50) has index 204, whose entry is (219, 109, 0). The map is written
        // plainly, without run counts.
        for (int c = 0; c < 256; ++c) {
            file.push_back(static_cast<uint8_t>((c & 0xE0) | (c & 0xE0) >> 3 | (c & 0xE0) >> 6));
            file.push_back(static_cast<uint8_t>((c << 3 & 0xE0) | (c << 3 & 0xE0) >> 3 |
                                                (c << 3 & 0xE0) >> 6));
            file.push_back(static_cast<uint8_t>((c & 3) * 0x55));
        }
    }
    return file;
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
    // The format is judged from the bytes; an unrecognised file comes back unchanged.
    switch (picture::formatOf(file.data(), file.size())) {
        case picture::Format::PNG:
            return pngWithSize(file, widthPx, heightPx);
        case picture::Format::JPEG:
            return jpegWithSize(file, widthPx, heightPx);
        case picture::Format::GIF:
            return gifWithSize(file, widthPx, heightPx);
        case picture::Format::BMP:
            return bmpWithSize(file, widthPx, heightPx);
        case picture::Format::PCX:
            return pcxWithSize(file, widthPx, heightPx);
        case picture::Format::UNKNOWN:
            break;
    }
    return file;
}

Bytes beforeImageData(const Bytes& file) {
    return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(imageDataAt(file)));
}

void writeFile(const std::string& path, const Bytes& bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

}  // namespace tests_library_picture
