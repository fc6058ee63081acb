// Reading a record: field by field against the length its directory gives, so a count
// or length that lies is found before anything is read past it.
#include "library/image_block.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "library/record_io.h"
#include "library/record_layout.h"

namespace library {

namespace {

constexpr int READ_OK = 0;

// Every read of a record goes through here, so remaining stays in step with the file position. The
// count is compared before reading, which keeps a false length from running into the next record.
bool take(RecordReading& in, void* bytes, uint32_t count) {
    if (count > in.remaining || !readExact(in.handle, bytes, count)) return false;
    in.remaining -= count;
    return true;
}

// A block for the next item; READ_NO_MEMORY when there is none.
int allocItem(RecordReading& in, uint32_t bytes, platform::memory::BlockRef* ref) {
    // Added before the attempt, so the total in the memory message includes the block that could
    // not be had.
    in.memoryBytes += bytes;
    *ref = platform::memory::allocBlock(bytes);
    return platform::memory::isBlock(*ref) ? READ_OK : READ_NO_MEMORY;
}

// Reads the entry header, gets a block of the size it names, then fills and checks the block. The
// picture goes into the first free slot, at index pictureCount.
int readPicture(RecordReading& in, Task& task) {
    uint8_t header[PICTURE_HEADER_BYTES];
    if (!take(in, header, sizeof header)) return READ_BROKEN;
    const PictureEntry entry = decodePictureHeader(header);
    // Checked before the block is asked for, so a false size is reported as a broken record and
    // not as a lack of memory.
    if (entry.imageSize > in.remaining || entry.imageSize > MAX_IMAGE_BYTES) return READ_BROKEN;
    Picture& picture = task.pictures[task.pictureCount];
    // Width and height are 0 until the image has been read, since the entry header doesn't give
    // them.
    picture = Picture{0, 0, entry.x, entry.y, entry.reserved};
    if (allocItem(in, entry.imageSize, &picture.image) != READ_OK) return READ_NO_MEMORY;
    // Counted as soon as it owns a block, before the image is read, so that giveUp frees the block
    // if a later step fails. A failed allocation leaves the count alone.
    ++task.pictureCount;
    uint8_t* image = platform::memory::blockAddress(picture.image);
    if (!take(in, image, entry.imageSize) || !imageBlockValid(image, entry.imageSize))
        return READ_BROKEN;
    picture.width = static_cast<int16_t>(imageWidthMinus1(image));
    picture.height = static_cast<int16_t>(imageHeightMinus1(image));
    return READ_OK;
}

int readFrames(RecordReading& in, Task& task, int16_t frameCount) {
    uint8_t bytes[FRAME_BYTES * MAX_FRAMES];
    // The buffer holds 16 frames, 160 bytes; frameCount fits because decodeRecordHeader has
    // refused anything outside 0 to 16.
    if (!take(in, bytes, FRAME_BYTES * frameCount)) return READ_BROKEN;
    for (int i = 0; i < frameCount; ++i) task.frames[i] = decodeFrame(bytes + FRAME_BYTES * i);
    task.frameCount = frameCount;
    return READ_OK;
}

// The characters are read one byte at a time up to and including the terminator.
int readLine(RecordReading& in, Task& task) {
    uint8_t header[LINE_HEADER_BYTES];
    if (!take(in, header, sizeof header)) return READ_BROKEN;
    const LineEntry entry = decodeLineHeader(header);
    TextLine& line = task.lines[task.textCount];
    line = TextLine{entry.x, entry.y, entry.colour};
    // Lines have no stored length, so each gets a fixed 80-byte block, enough for 78 characters
    // and the terminator.
    if (allocItem(in, READ_LINE_BLOCK_BYTES, &line.text) != READ_OK) return READ_NO_MEMORY;
    // As with pictures, the line is counted once it has its block, so a text that breaks off is
    // still freed.
    ++task.textCount;
    uint8_t* text = platform::memory::blockAddress(line.text);
    for (uint32_t i = 0; i < MAX_LINE_BYTES; ++i) {
        // Reading further ahead would swallow the header of the next line, as only the terminator
        // tells where this one ends.
        if (!take(in, text + i, 1)) return READ_BROKEN;
        if (text[i] == 0) return READ_OK;
    }
    // Reached after 79 bytes without a terminator, so a 79th character makes the record broken.
    return READ_BROKEN;
}

int readLines(RecordReading& in, Task& task) {
    uint8_t count[COUNT_BYTES];
    // A count cut short and a count outside the limit both become -1 and end the same way.
    const int lines = take(in, count, sizeof count) ? decodeLineCount(count) : -1;
    if (lines < 0) return READ_BROKEN;
    for (int i = 0; i < lines; ++i)
        if (const int result = readLine(in, task); result != READ_OK) return result;
    return READ_OK;
}

// Pictures, frames and lines must be read in this order, as each part starts where the one before
// it ended.
int readItems(RecordReading& in, Task& task) {
    for (int i = 0; i < in.pictureCount; ++i)
        if (const int result = readPicture(in, task); result != READ_OK) return result;
    if (const int result = readFrames(in, task, in.frameCount); result != READ_OK) return result;
    if (const int result = readLines(in, task); result != READ_OK) return result;
    // Leftover bytes mean that the directory's length and the record's contents disagree.
    return in.remaining == 0 ? READ_OK : READ_BROKEN;
}

// Frees what the record got so far and leaves the task empty, then tells the user.
int giveUp(const RecordReading& in, Task& task, int result) {
    // The blocks must go before the counts are cleared, because the counts tell which items are in
    // use.
    freeItemBlocks(task);
    task.frameCount = task.pictureCount = task.textCount = 0;
    if (result == READ_NO_MEMORY) {
        showMemoryMessage(in.memoryBytes);
    } else {
        showMessage(Message::NOT_A_LIBRARY);
    }
    return result;
}

}  // namespace

int readTaskHeader(int handle, uint32_t recordSize, Task& task, RecordReading* reading) {
    RecordReading& in = *reading;
    in = RecordReading{handle, recordSize};
    // Clears the counts without freeing anything, so blocks the task still owns must be released
    // beforehand. It also means that giveUp finds no items to free if the header is bad.
    task.frameCount = task.pictureCount = task.textCount = 0;
    uint8_t bytes[RECORD_HEADER_BYTES];
    RecordHeader header;
    if (!take(in, bytes, sizeof bytes) || !decodeRecordHeader(bytes, &header))
        return giveUp(in, task, READ_BROKEN);
    task.mode = header.mode;
    task.palette = header.palette;
    task.correctFrame = header.correctFrame;
    // The counts wait in the reading, while the task's own counts grow only as items really
    // arrive.
    in.pictureCount = header.pictureCount;
    in.frameCount = header.frameCount;
    return READ_OK;
}

// Needs the reading as a successful readTaskHeader left it, with the file position unmoved since.
int readTaskItems(RecordReading& reading, Task& task) {
    const int result = readItems(reading, task);
    return result == READ_OK ? READ_OK : giveUp(reading, task, result);
}

}  // namespace library
