// The record is consumed front to back as record_view.cpp consumes it in memory, with the
// same limits; image data is passed over by moving on from the file position, which keeps
// what the DOS files read ahead.
#include "library/record_skim.h"

#include <algorithm>

#include "library/image_block.h"
#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

namespace {

struct FileCursor {
    int handle;
    uint32_t remaining;
};

bool take(FileCursor& in, void* bytes, uint32_t count) {
    if (count > in.remaining || !readExact(in.handle, bytes, count)) return false;
    in.remaining -= count;
    return true;
}

// Passes over count bytes of the record.
bool passOver(FileCursor& in, uint32_t count) {
    if (count > in.remaining || platform::dos::seek(in.handle, static_cast<int32_t>(count),
                                                    platform::dos::SEEK_FROM_CURRENT) < 0)
        return false;
    in.remaining -= count;
    return true;
}

bool skimPicture(FileCursor& in) {
    uint8_t header[PICTURE_HEADER_BYTES];
    uint8_t image[IMAGE_HEADER_BYTES];
    if (!take(in, header, sizeof header)) return false;
    const PictureEntry entry = decodePictureHeader(header);
    return entry.imageSize >= IMAGE_HEADER_BYTES && entry.imageSize <= in.remaining &&
           take(in, image, sizeof image) && imageBlockValid(image, entry.imageSize) &&
           passOver(in, entry.imageSize - IMAGE_HEADER_BYTES);
}

bool skimFrames(FileCursor& in, RecordOutline* outline) {
    uint8_t frames[FRAME_BYTES * MAX_FRAMES];
    if (!take(in, frames, FRAME_BYTES * outline->frameCount)) return false;
    for (int i = 0; i < outline->frameCount; ++i)
        outline->frames[i] = decodeFrame(frames + FRAME_BYTES * i);
    return true;
}

// The text is read as far as its terminator can lie; what follows it is read again.
bool skimLine(FileCursor& in) {
    uint8_t header[LINE_HEADER_BYTES];
    uint8_t text[MAX_LINE_BYTES];
    if (!take(in, header, sizeof header)) return false;
    const uint32_t available = std::min(MAX_LINE_BYTES, in.remaining);
    if (!take(in, text, available)) return false;
    const int length = lineTextLength(text, available);
    if (length < 0) return false;
    const auto after = static_cast<int32_t>(available) - (length + 1);
    in.remaining += static_cast<uint32_t>(after);
    return after == 0 ||
           platform::dos::seek(in.handle, -after, platform::dos::SEEK_FROM_CURRENT) >= 0;
}

bool skimLines(FileCursor& in) {
    uint8_t count[COUNT_BYTES];
    const int lines = take(in, count, sizeof count) ? decodeLineCount(count) : -1;
    if (lines < 0) return false;
    for (int i = 0; i < lines; ++i)
        if (!skimLine(in)) return false;
    return true;
}

}  // namespace

int skimRecord(int handle, const TaskLocation& location, RecordOutline* outline) {
    FileCursor in{handle, location.size};
    *outline = RecordOutline{};
    uint8_t bytes[RECORD_HEADER_BYTES];
    if (!seekTo(handle, location.offset) || !take(in, bytes, sizeof bytes) ||
        !decodeRecordHeader(bytes, outline))
        return -1;
    for (int i = 0; i < outline->pictureCount; ++i)
        if (!skimPicture(in)) return -1;
    if (!skimFrames(in, outline) || !skimLines(in)) return -1;
    return in.remaining == 0 ? 0 : -1;
}

}  // namespace library
