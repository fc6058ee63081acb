// writeTask: the header with the task's mode and palette, then each entry as one
// write, so a short write is seen at the entry it cut.
#include <cassert>
#include <cstring>

#include "library/image_block.h"
#include "library/raw_file.h"
#include "library/record_io.h"
#include "library/record_layout.h"

namespace library {

namespace {

bool writeHeader(int handle, const Task& task) {
    // The values are given in the order RecordHeader declares its fields, so a change to that
    // struct must be matched here.
    const RecordHeader header{task.frameCount, task.correctFrame, task.mode, task.palette,
                              task.pictureCount};
    uint8_t bytes[RECORD_HEADER_BYTES];
    encodeRecordHeader(header, bytes);
    return writeExact(handle, bytes, sizeof bytes);
}

// S comes from the block's own header words, as the graphics library sizes images.
bool writePicture(int handle, const Picture& picture) {
    const uint8_t* image = platform::memory::blockAddress(picture.image);
    assert(image != nullptr && "writeTask: a picture in use without its image block");
    // The block may be larger than its image, so its own size is not used; only the bytes the
    // image needs are written.
    const uint32_t size = imageBlockSize(imageWidthMinus1(image), imageHeightMinus1(image));
    assert(size <= MAX_IMAGE_BYTES && size <= platform::memory::blockBytes(picture.image) &&
           "writeTask: an image block smaller than its header says");
    uint8_t header[PICTURE_HEADER_BYTES];
    // The size field has 16 bits; the check against MAX_IMAGE_BYTES comes before the narrowing.
    encodePictureHeader(picture, static_cast<uint16_t>(size), header);
    // The header goes first, because a reader needs the size in it to know how many image bytes
    // follow.
    return writeExact(handle, header, sizeof header) && writeExact(handle, image, size);
}

// Packs the frames into one buffer for a single write: 3 frames make 30 bytes. With no frames
// nothing is written and the result is still true.
bool writeFrames(int handle, const Task& task) {
    uint8_t bytes[FRAME_BYTES * MAX_FRAMES];
    for (int i = 0; i < task.frameCount; ++i) encodeFrame(task.frames[i], bytes + FRAME_BYTES * i);
    return writeExact(handle, bytes, FRAME_BYTES * task.frameCount);
}

bool writeLine(int handle, const TextLine& line) {
    const auto* text = reinterpret_cast<const char*>(platform::memory::blockAddress(line.text));
    assert(text != nullptr && "writeTask: a line in use without its text block");
    // The search stops at the end of the block, so a text that fills its block without a
    // terminator is not read past it.
    const size_t length = strnlen(text, platform::memory::blockBytes(line.text));
    assert(length <= MAX_LINE_CHARS && "writeTask: a line longer than 78 characters");
    // Sized for the longest line, 6 header bytes, 78 characters and the terminator, 85 in all; the
    // length check above keeps the copy within it.
    uint8_t bytes[LINE_HEADER_BYTES + MAX_LINE_BYTES];
    encodeLineHeader(line, bytes);
    std::memcpy(bytes + LINE_HEADER_BYTES, text, length);
    // The terminator is set here because the copy stops before it. A line of 5 characters is
    // written as 6 + 5 + 1 = 12 bytes.
    bytes[LINE_HEADER_BYTES + length] = 0;
    return writeExact(handle, bytes, LINE_HEADER_BYTES + length + 1);
}

}  // namespace

// Writes the parts in the order readTaskHeader and readTaskItems take them: header, pictures,
// frames, line count, lines. It stops at the first failure and leaves the bytes already written in
// the file.
int writeTask(int handle, const Task& task) {
    // The counts are checked before the first write because they index the task's arrays and size
    // the frame buffer.
    assert(task.frameCount >= 0 && task.frameCount <= MAX_FRAMES && task.pictureCount >= 0 &&
           task.pictureCount <= MAX_PICTURES && task.textCount >= 0 &&
           task.textCount <= MAX_LINES && "writeTask: a count beyond the task's arrays");
    if (!writeHeader(handle, task)) return -1;
    for (int i = 0; i < task.pictureCount; ++i)
        if (!writePicture(handle, task.pictures[i])) return -1;
    // The low byte comes first; the high byte can be a plain 0, as there are at most 32 lines.
    uint8_t count[COUNT_BYTES] = {static_cast<uint8_t>(task.textCount), 0};
    // The line count is written even when it is 0, since a reader expects its two bytes after the
    // frames.
    if (!writeFrames(handle, task) || !writeExact(handle, count, sizeof count)) return -1;
    for (int i = 0; i < task.textCount; ++i)
        if (!writeLine(handle, task.lines[i])) return -1;
    return 0;
}

}  // namespace library
