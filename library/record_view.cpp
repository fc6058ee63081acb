// The record is consumed front to back through a cursor that refuses to step past
// its end, so every field read lies inside the block.
#include "library/record_view.h"

#include "library/image_block.h"

namespace library {

namespace {

// Invariant: at points to the first byte not yet consumed, and remaining bytes from there belong
// to the record.
struct Cursor {
    const uint8_t* at;
    uint32_t remaining;
};

// The next count bytes, or nullptr when the record has fewer left.
const uint8_t* take(Cursor& cursor, uint32_t count) {
    // On refusal the cursor doesn't move. Comparing counts avoids forming a pointer past the end
    // of the block.
    if (count > cursor.remaining) return nullptr;
    const uint8_t* bytes = cursor.at;
    cursor.at += count;
    cursor.remaining -= count;
    return bytes;
}

bool viewPicture(Cursor& cursor, PictureEntry* picture) {
    const uint8_t* header = take(cursor, PICTURE_HEADER_BYTES);
    if (header == nullptr) return false;
    *picture = decodePictureHeader(header);
    // The image is not copied: the entry points into the record, so it is good only while that
    // block stays where it is.
    picture->image = take(cursor, picture->imageSize);
    return picture->image != nullptr && imageBlockValid(picture->image, picture->imageSize);
}

// Finds the length before taking the text, since a line carries none.
bool viewLine(Cursor& cursor, LineEntry* line) {
    const uint8_t* header = take(cursor, LINE_HEADER_BYTES);
    if (header == nullptr) return false;
    *line = decodeLineHeader(header);
    // This only looks ahead and does not move the cursor. With nothing remaining it gives -1, so a
    // missing text is refused too.
    const int length = lineTextLength(cursor.at, cursor.remaining);
    if (length < 0) return false;
    // This take can't fail, as the terminator was found within the remaining bytes. A length of 5
    // takes 6 bytes, which puts the cursor on the next line's header.
    line->text = reinterpret_cast<const char*>(take(cursor, static_cast<uint32_t>(length) + 1));
    return true;
}

bool viewFrames(Cursor& cursor, RecordView* view) {
    // The frame count was limited to 16 by the header check, so the loop below stays inside the
    // view's array.
    const uint8_t* frames = take(cursor, FRAME_BYTES * view->frameCount);
    if (frames == nullptr) return false;
    for (int i = 0; i < view->frameCount; ++i)
        view->frames[i] = decodeFrame(frames + FRAME_BYTES * i);
    return true;
}

bool viewLines(Cursor& cursor, RecordView* view) {
    const uint8_t* count = take(cursor, COUNT_BYTES);
    const int lines = count != nullptr ? decodeLineCount(count) : -1;
    if (lines < 0) return false;
    // Stored before the lines are walked, so after a failure the view may count lines that were
    // not filled in.
    view->lineCount = static_cast<int16_t>(lines);
    for (int i = 0; i < lines; ++i)
        if (!viewLine(cursor, &view->lines[i])) return false;
    return true;
}

}  // namespace

int viewRecord(const uint8_t* record, uint32_t size, RecordView* view) {
    Cursor cursor{record, size};
    *view = RecordView{};
    const uint8_t* bytes = take(cursor, RECORD_HEADER_BYTES);
    // The view is itself a RecordHeader through its base types, so the header is decoded straight
    // into it and its counts steer the steps below.
    if (bytes == nullptr || !decodeRecordHeader(bytes, view)) return -1;
    for (int i = 0; i < view->pictureCount; ++i)
        if (!viewPicture(cursor, &view->pictures[i])) return -1;
    if (!viewFrames(cursor, view) || !viewLines(cursor, view)) return -1;
    // The walk must use up the size exactly; even one spare byte makes the record invalid.
    return cursor.remaining == 0 ? 0 : -1;
}

}  // namespace library
