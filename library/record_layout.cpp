/*
 * Translates between the bytes of a task record and its structs, one encode and decode pair per
 * kind of entry, at fixed byte offsets. Signed fields go through the same word helpers as unsigned
 * ones, with a cast on the way. The decoders don't know how many bytes they were given, so the
 * caller must have a whole entry at hand first. Counts, the mode and the text length are checked
 * here; coordinates, colours and the correct frame pass through as they are.
 */
#include "library/record_layout.h"

#include <algorithm>
#include <cstring>

#include "library/bytes.h"

namespace library {

namespace {

int16_t getSigned(const uint8_t* bytes) {
    return static_cast<int16_t>(getWord(bytes));
}

void putSigned(uint8_t* bytes, int16_t value) {
    putWord(bytes, static_cast<uint16_t>(value));
}

// Negative values must be refused as well, since the counts are read as signed words: 0xFFFF
// arrives as -1.
bool withinLimit(int value, int limit) {
    return value >= 0 && value <= limit;
}

}  // namespace

// The fields are filled in even when the answer is false, so a caller must not use them then.
bool decodeRecordHeader(const uint8_t* bytes, RecordHeader* header) {
    header->frameCount = getSigned(bytes);
    header->correctFrame = getSigned(bytes + 2);
    header->mode = getSigned(bytes + 4);
    // The 17 palette bytes fill offsets 6 to 22, which puts the picture count at the odd offset 23
    // and ends the header at 25.
    std::memcpy(&header->palette, bytes + 6, sizeof header->palette);
    header->pictureCount = getSigned(bytes + 23);
    return withinLimit(header->frameCount, MAX_FRAMES) &&
           withinLimit(header->pictureCount, MAX_PICTURES) &&
           withinLimit(header->mode, MAX_DISPLAY_MODE);
}

void encodeRecordHeader(const RecordHeader& header, uint8_t* bytes) {
    putSigned(bytes, header.frameCount);
    putSigned(bytes + 2, header.correctFrame);
    putSigned(bytes + 4, header.mode);
    std::memcpy(bytes + 6, &header.palette, sizeof header.palette);
    putSigned(bytes + 23, header.pictureCount);
}

PictureEntry decodePictureHeader(const uint8_t* bytes) {
    // The image pointer stays null; a caller with the record in memory sets it afterwards.
    return PictureEntry{getSigned(bytes), getSigned(bytes + 2), getWord(bytes + 4),
                        getWord(bytes + 6)};
}

// The size is passed in because a Picture doesn't hold it; its width and height are not stored in
// this header.
void encodePictureHeader(const Picture& picture, uint16_t imageSize, uint8_t* bytes) {
    putSigned(bytes, picture.x);
    putSigned(bytes + 2, picture.y);
    putWord(bytes + 4, picture.reserved);
    putWord(bytes + 6, imageSize);
}

AnswerFrame decodeFrame(const uint8_t* bytes) {
    return AnswerFrame{getSigned(bytes), getSigned(bytes + 2), getSigned(bytes + 4),
                       getSigned(bytes + 6), getWord(bytes + 8)};
}

void encodeFrame(const AnswerFrame& frame, uint8_t* bytes) {
    putSigned(bytes, frame.width);
    putSigned(bytes + 2, frame.height);
    putSigned(bytes + 4, frame.x);
    putSigned(bytes + 6, frame.y);
    putWord(bytes + 8, frame.reserved);
}

int decodeLineCount(const uint8_t* bytes) {
    const int16_t count = getSigned(bytes);
    return withinLimit(count, MAX_LINES) ? count : -1;
}

LineEntry decodeLineHeader(const uint8_t* bytes) {
    // The text pointer stays null, as the characters follow the header and their length is not yet
    // known.
    return LineEntry{getWord(bytes), getSigned(bytes + 2), getWord(bytes + 4)};
}

void encodeLineHeader(const TextLine& line, uint8_t* bytes) {
    putWord(bytes, line.x);
    putSigned(bytes + 2, line.y);
    putWord(bytes + 4, line.colour);
}

int lineTextLength(const uint8_t* bytes, uint32_t available) {
    // At most 79 bytes are searched, so a terminator at index 78 gives the longest length, 78, and
    // one further on is not found. With 0 bytes available the answer is -1.
    const uint32_t scan = std::min(available, MAX_LINE_BYTES);
    const auto* end = static_cast<const uint8_t*>(std::memchr(bytes, 0, scan));
    return end == nullptr ? -1 : static_cast<int>(end - bytes);
}

}  // namespace library
