#include "library/picture/pixbuf_decode.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace library::picture {

namespace {

// A size of 0 x 0 makes every loader stop before it allocates the picture.
void refuseHuge(GdkPixbufLoader* loader, int width, int height, gpointer tooLarge) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > MAX_PIXELS) {
        *static_cast<bool*>(tooLarge) = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

// Feeds the bytes; true when the loader took them all and closed without an error.
bool feed(GdkPixbufLoader* loader, const uint8_t* bytes, size_t size) {
    GError* error = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader, bytes, size, &error) != 0;
    g_clear_error(&error);
    const bool closed = gdk_pixbuf_loader_close(loader, &error) != 0;
    g_clear_error(&error);
    return written && closed;
}

bool copyPixels(const GdkPixbuf* pixbuf, RgbaImage* image) {
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4))
        return false;
    image->widthPx = gdk_pixbuf_get_width(pixbuf);
    image->heightPx = gdk_pixbuf_get_height(pixbuf);
    if (image->widthPx <= 0 || image->heightPx <= 0 ||
        int64_t{image->widthPx} * image->heightPx > MAX_PIXELS)
        return false;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    image->rgba.resize(size_t{4} * image->widthPx * image->heightPx);
    uint8_t* out = image->rgba.data();
    for (int y = 0; y < image->heightPx; ++y) {
        const guint8* row = pixels + ptrdiff_t{y} * stride;
        for (int x = 0; x < image->widthPx; ++x, out += 4) {
            const guint8* in = row + x * channels;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = channels == 4 ? in[3] : 0xFF;
        }
    }
    return true;
}

}  // namespace

Decoded decodeWithPixbuf(const char* type, const uint8_t* bytes, size_t size, RgbaImage* image) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (loader == nullptr) return Decoded::UNKNOWN_FORMAT;
    bool tooLarge = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(refuseHuge), &tooLarge);
    const bool fed = feed(loader, bytes, size);
    GdkPixbuf* loaded = gdk_pixbuf_loader_get_pixbuf(loader);
    GdkPixbuf* upright = fed && !tooLarge && loaded != nullptr
                             ? gdk_pixbuf_apply_embedded_orientation(loaded)
                             : nullptr;
    const bool copied = upright != nullptr && copyPixels(upright, image);
    if (upright != nullptr) g_object_unref(upright);
    g_object_unref(loader);
    if (copied) return Decoded::OK;
    *image = RgbaImage{};
    return tooLarge ? Decoded::TOO_LARGE : Decoded::DAMAGED;
}

}  // namespace library::picture
