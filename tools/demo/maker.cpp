/*
 * Makes the demo classroom in the current folder: a task library, a PCX file for each picture, the
 * configuration and the roster. For each spec it draws the picture on the emulated screen,
 * captures it, adds the text lines and answer frames to one shared task, appends that task to the
 * library and frees its memory before the next. Graphics must be open before the first task, since
 * pictures are taken from the screen. A failing step prints a message and returns 1, which stops
 * the whole build.
 */
#include "tools/demo/maker.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/library_file.h"
#include "library/task.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "tools/demo/classroom.h"
#include "tools/demo/output.h"
#include "tools/demo/pcx_writer.h"
#include "tools/demo/tasks.h"

namespace tools::demo {

namespace {

// The task being built. It owns the memory blocks of its picture and lines until freeBlocks, and
// its counts give the next free slot, so it must be empty when a new spec starts.
library::Task task;

int fail(const char* what, const char* name) {
    std::fprintf(stderr, "quizdemo: %s %s\n", what, name);
    return 1;
}

int writeText(const char* name, const std::string& text) {
    if (tools::demo::writeFile(name, text.data(), text.size()) != 0)
        return fail("cannot write", name);
    return 0;
}

// When allocation fails, nothing is copied and the reference is returned as it is, so callers must
// test it with isBlock.
platform::memory::BlockRef blockWith(const void* bytes, uint32_t count) {
    platform::memory::BlockRef block = platform::memory::allocBlock(count);
    if (platform::memory::isBlock(block))
        std::memcpy(platform::memory::blockAddress(block), bytes, count);
    return block;
}

void freeBlocks() {
    // The counts say which entries were reached, so this also works for a task abandoned halfway.
    // Resetting the task afterwards returns the counts to their defaults and drops the freed
    // references.
    for (int i = 0; i < task.pictureCount; ++i) platform::memory::freeBlock(task.pictures[i].image);
    for (int i = 0; i < task.textCount; ++i) platform::memory::freeBlock(task.lines[i].text);
    task = library::Task{};
}

// Draws the picture where the task shows it and takes its image; ships it as PCX too.
int capturePicture(const tools::demo::Spec& spec) {
    const tools::demo::Picture& picture = *spec.picture;
    // Corners are inclusive: a picture 100 wide at x 10 ends at column 109.
    int right = spec.pictureX + picture.width - 1;
    int bottom = spec.pictureY + picture.height - 1;
    picture.draw(spec.pictureX, spec.pictureY);
    uint16_t size = platform::gfx::imageSize(spec.pictureX, spec.pictureY, right, bottom);
    std::vector<uint8_t> image(size);
    platform::gfx::getImage(spec.pictureX, spec.pictureY, right, bottom, image.data());
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    std::vector<uint8_t> pcx = picture.onePlane
                                   ? tools::demo::encodeOnePlane(image.data(), palette)
                                   : tools::demo::encodeFourPlanes(image.data(), palette);
    if (tools::demo::writeFile(picture.file, pcx.data(), pcx.size()) != 0)
        return fail("cannot write", picture.file);
    library::Picture& stored = task.pictures[task.pictureCount++];
    // The library holds the distance between the corners, not the pixel count: a picture 100 wide
    // is stored as 99.
    stored.width = static_cast<int16_t>(picture.width - 1);
    stored.height = static_cast<int16_t>(picture.height - 1);
    stored.x = static_cast<int16_t>(spec.pictureX);
    stored.y = static_cast<int16_t>(spec.pictureY);
    stored.image = blockWith(image.data(), size);
    return platform::memory::isBlock(stored.image)
               ? 0
               : fail("no memory for the picture", picture.file);
}

int addLines(const tools::demo::Spec& spec) {
    tools::demo::Line lines[tools::demo::MAX_LINES];
    int count = tools::demo::buildLines(spec, lines);
    for (int i = 0; i < count; ++i) {
        library::TextLine& line = task.lines[task.textCount++];
        line.x = static_cast<uint16_t>(lines[i].x);
        line.y = static_cast<int16_t>(lines[i].y);
        line.colour = static_cast<uint16_t>(lines[i].colour);
        // The extra byte copies the closing zero, so "abc" takes 4 bytes. The block is a copy,
        // needed because the lines array is gone once this function returns.
        line.text = blockWith(lines[i].text, static_cast<uint32_t>(std::strlen(lines[i].text) + 1));
        if (!platform::memory::isBlock(line.text))
            return fail("no memory for a line of", spec.picture->file);
    }
    return 0;
}

void addFrames(const tools::demo::Spec& spec) {
    tools::demo::Frame frames[tools::demo::MAX_ANSWERS];
    task.frameCount = static_cast<int16_t>(tools::demo::buildFrames(spec, frames));
    for (int i = 0; i < task.frameCount; ++i)
        task.frames[i] = {static_cast<int16_t>(frames[i].width),
                          static_cast<int16_t>(frames[i].height), static_cast<int16_t>(frames[i].x),
                          static_cast<int16_t>(frames[i].y), 0};
    // The number is passed on unchanged, so spec.correct must already use the library's way of
    // numbering frames.
    task.correctFrame = static_cast<int16_t>(spec.correct);
}

// The picture is drawn in the task's mode; the task keeps the mode's default palette.
int makeTask(const tools::demo::Spec& spec) {
    platform::gfx::setMode(spec.mode);
    task.mode = static_cast<int16_t>(spec.mode);
    int code = capturePicture(spec);
    // Each step runs only if the one before succeeded, while freeBlocks below runs in either case,
    // so a failed task does not leave its blocks behind.
    if (code == 0) code = addLines(spec);
    if (code == 0) {
        addFrames(spec);
        if (library::appendTask(tools::demo::LIBRARY_NAME, task) != 0)
            code = fail("cannot append a task to", tools::demo::LIBRARY_NAME);
    }
    freeBlocks();
    return code;
}

int makeFiles() {
    int driver = platform::gfx::EGA;
    int mode = platform::gfx::MODE_EGA_350;
    platform::gfx::open(&driver, &mode, "");
    // The outcome of open is asked for separately; drawing must not start until it is OK.
    if (platform::gfx::result() != platform::gfx::OK) return fail("cannot open graphics", "mode 1");
    for (const tools::demo::Spec& spec : tools::demo::SPECS)
        if (makeTask(spec) != 0) return 1;
    platform::gfx::close();
    if (writeText(tools::demo::CONFIG_NAME, tools::demo::configText()) != 0) return 1;
    return writeText(tools::demo::ROSTER_NAME, tools::demo::rosterText());
}

}  // namespace

// A library left half made would count as built: it goes when anything fails.
int makeClassroom() {
    // Tasks are appended, so a library from an earlier run would keep its old tasks and gain the
    // same set again.
    std::remove(tools::demo::LIBRARY_NAME);
    int code = makeFiles();
    // Only the library is taken back; PCX files and texts already written stay in the folder, and
    // the next run writes them again.
    if (code != 0) std::remove(tools::demo::LIBRARY_NAME);
    return code;
}

}  // namespace tools::demo
