#include "library/picture/pixbuf_decode.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace library::picture {

namespace {

// What the loader told while it decoded.
struct Progress {
    bool tooLarge = false;
    std::vector<uint8_t> rowDone;  // per row of the picture, whether pixels reached it
    int rowsDone = 0;
};

// A size of 0 x 0 makes every loader stop before it allocates the picture.
void refuseHuge(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* progress = static_cast<Progress*>(data);
    if (width <= 0 || height <= 0 || int64_t{width} * height > MAX_PIXELS) {
        progress->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    progress->rowDone.assign(static_cast<size_t>(height), 0);
}

void countRows(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
    auto* progress = static_cast<Progress*>(data);
    const int rows = static_cast<int>(progress->rowDone.size());
    for (int row = std::max(y, 0); row < std::min(y + height, rows); ++row) {
        progress->rowsDone += progress->rowDone[row] == 0;
        progress->rowDone[row] = 1;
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

// The loaders' own complaints about a broken file (criticals and warnings) go nowhere:
// the callers say in their own words that the file was refused.
void quietLoaders() {
    static const bool quiet = [] {
        g_log_set_handler(
            "GdkPixbuf", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    (void)quiet;
}

}  // namespace

Decoded decodeWithPixbuf(const char* type, const uint8_t* bytes, size_t size, RgbaImage* image) {
    quietLoaders();
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (loader == nullptr) return Decoded::UNKNOWN_FORMAT;
    Progress progress;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(refuseHuge), &progress);
    g_signal_connect(loader, "area-updated", G_CALLBACK(countRows), &progress);
    const bool fed = feed(loader, bytes, size);
    // Some loaders hand over what they got of a file that stops short; a picture is
    // taken only when its pixels reached every row (a GIF's first frame may cover a
    // part only, and its loader says itself when data is missing).
    const bool whole = std::strcmp(type, "gif") == 0 ||
                       progress.rowsDone == static_cast<int>(progress.rowDone.size());
    const GdkPixbuf* loaded = gdk_pixbuf_loader_get_pixbuf(loader);
    const bool copied =
        fed && whole && !progress.tooLarge && loaded != nullptr && copyPixels(loaded, image);
    g_object_unref(loader);
    if (copied) return Decoded::OK;
    *image = RgbaImage{};
    return progress.tooLarge ? Decoded::TOO_LARGE : Decoded::DAMAGED;
}

}  // namespace library::picture
