#pragma once
// The fields of a task record and of its entries, encoded and decoded between bytes
// and values, with the limits a reader checks. Leaves out where the bytes come from:
// a file read field by field or a record held whole in memory.
#include <cstdint>

#include "library/task.h"

namespace library {

constexpr uint32_t RECORD_HEADER_BYTES = 25;  // F, C, M, palette, P
constexpr uint32_t PICTURE_HEADER_BYTES = 8;  // x, y, reserved, S
constexpr uint32_t FRAME_BYTES = 10;
constexpr uint32_t COUNT_BYTES = 2;        // L
constexpr uint32_t LINE_HEADER_BYTES = 6;  // x, y, colour
constexpr uint32_t MAX_LINE_BYTES = MAX_LINE_CHARS + 1;

struct RecordHeader {
    int16_t frameCount = 0;
    int16_t correctFrame = 0;
    int16_t mode = 0;
    Palette palette = {};
    int16_t pictureCount = 0;
};

// The header and the frames: what a program needs to know whether a task can be shown.
struct RecordOutline : RecordHeader {
    AnswerFrame frames[MAX_FRAMES] = {};
};

struct PictureEntry {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t reserved = 0;
    uint16_t imageSize = 0;          // S
    const uint8_t* image = nullptr;  // the ImageBlock, where the record is in memory
};

struct LineEntry {
    uint16_t x = 0;  // column and slant flag
    int16_t y = 0;
    uint16_t colour = 0;
    const char* text = nullptr;  // NUL-terminated, where the record is in memory
};

// False when F or P is outside 0-16 or the mode outside 0-2.
bool decodeRecordHeader(const uint8_t* bytes, RecordHeader* header);
void encodeRecordHeader(const RecordHeader& header, uint8_t* bytes);

PictureEntry decodePictureHeader(const uint8_t* bytes);
void encodePictureHeader(const Picture& picture, uint16_t imageSize, uint8_t* bytes);

AnswerFrame decodeFrame(const uint8_t* bytes);
void encodeFrame(const AnswerFrame& frame, uint8_t* bytes);

// L from its two bytes, or -1 outside 0-32.
int decodeLineCount(const uint8_t* bytes);
LineEntry decodeLineHeader(const uint8_t* bytes);
void encodeLineHeader(const TextLine& line, uint8_t* bytes);
// The characters of a line's text before its terminator, which must lie among the
// first MAX_LINE_BYTES of the available bytes; -1 when it does not.
int lineTextLength(const uint8_t* bytes, uint32_t available);

}  // namespace library
