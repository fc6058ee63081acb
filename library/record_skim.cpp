// The record is consumed front to back as record_view.cpp consumes it in memory, with the
// same limits; image data is passed over by moving the source on.
#include "library/record_skim.h"

#include <algorithm>

#include "library/image_block.h"

namespace library {

namespace {

struct Cursor {
    const SkimSource& source;
    uint32_t remaining;
};

bool take(Cursor& in, void* bytes, uint32_t count) {
    if (count > in.remaining || !in.source.read(in.source.context, bytes, count)) return false;
    in.remaining -= count;
    return true;
}

// Passes over count bytes of the record.
bool passOver(Cursor& in, uint32_t count) {
    if (count > in.remaining || !in.source.move(in.source.context, static_cast<int32_t>(count)))
        return false;
    in.remaining -= count;
    return true;
}

bool skimPicture(Cursor& in) {
    uint8_t header[PICTURE_HEADER_BYTES];
    uint8_t image[IMAGE_HEADER_BYTES];
    if (!take(in, header, sizeof header)) return false;
    const PictureEntry entry = decodePictureHeader(header);
    return entry.imageSize >= IMAGE_HEADER_BYTES && entry.imageSize <= in.remaining &&
           take(in, image, sizeof image) && imageBlockValid(image, entry.imageSize) &&
           passOver(in, entry.imageSize - IMAGE_HEADER_BYTES);
}

bool skimFrames(Cursor& in, RecordOutline* outline) {
    uint8_t frames[FRAME_BYTES * MAX_FRAMES];
    if (!take(in, frames, FRAME_BYTES * outline->frameCount)) return false;
    for (int i = 0; i < outline->frameCount; ++i)
        outline->frames[i] = decodeFrame(frames + FRAME_BYTES * i);
    return true;
}

// The text is read as far as its terminator can lie; what follows it is read again.
bool skimLine(Cursor& in) {
    uint8_t header[LINE_HEADER_BYTES];
    uint8_t text[MAX_LINE_BYTES];
    if (!take(in, header, sizeof header)) return false;
    const uint32_t available = std::min(MAX_LINE_BYTES, in.remaining);
    if (!take(in, text, available)) return false;
    const int length = lineTextLength(text, available);
    if (length < 0) return false;
    const auto after = static_cast<int32_t>(available) - (length + 1);
    in.remaining += static_cast<uint32_t>(after);
    return after == 0 || in.source.move(in.source.context, -after);
}

bool skimLines(Cursor& in) {
    uint8_t count[COUNT_BYTES];
    const int lines = take(in, count, sizeof count) ? decodeLineCount(count) : -1;
    if (lines < 0) return false;
    for (int i = 0; i < lines; ++i)
        if (!skimLine(in)) return false;
    return true;
}

}  // namespace

int skimRecord(const SkimSource& source, uint32_t size, RecordOutline* outline) {
    Cursor in{source, size};
    *outline = RecordOutline{};
    uint8_t bytes[RECORD_HEADER_BYTES];
    if (!take(in, bytes, sizeof bytes) || !decodeRecordHeader(bytes, outline)) return -1;
    for (int i = 0; i < outline->pictureCount; ++i)
        if (!skimPicture(in)) return -1;
    if (!skimFrames(in, outline) || !skimLines(in)) return -1;
    return in.remaining == 0 ? 0 : -1;
}

}  // namespace library
