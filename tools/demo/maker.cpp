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

namespace maker {

namespace {

library::Task task;

int fail(const char* what, const char* name) {
    std::fprintf(stderr, "quizdemo: %s %s\n", what, name);
    return 1;
}

int writeText(const char* name, const std::string& text) {
    if (output::writeFile(name, text.data(), text.size()) != 0) return fail("cannot write", name);
    return 0;
}

memory::BlockRef blockWith(const void* bytes, uint32_t count) {
    memory::BlockRef block = memory::allocBlock(count);
    if (memory::isBlock(block)) std::memcpy(memory::blockAddress(block), bytes, count);
    return block;
}

void freeBlocks() {
    for (int i = 0; i < task.pictureCount; ++i) memory::freeBlock(task.pictures[i].image);
    for (int i = 0; i < task.textCount; ++i) memory::freeBlock(task.lines[i].text);
    task = library::Task{};
}

// Draws the picture where the task shows it and takes its image; ships it as PCX too.
int capturePicture(const tasks::Spec& spec) {
    const pictures::Picture& picture = *spec.picture;
    int right = spec.pictureX + picture.width - 1;
    int bottom = spec.pictureY + picture.height - 1;
    picture.draw(spec.pictureX, spec.pictureY);
    uint16_t size = gfx::imageSize(spec.pictureX, spec.pictureY, right, bottom);
    std::vector<uint8_t> image(size);
    gfx::getImage(spec.pictureX, spec.pictureY, right, bottom, image.data());
    gfx::Palette palette;
    gfx::getPalette(&palette);
    std::vector<uint8_t> pcx = picture.onePlane
                                   ? pcxwriter::encodeOnePlane(image.data(), palette)
                                   : pcxwriter::encodeFourPlanes(image.data(), palette);
    if (output::writeFile(picture.file, pcx.data(), pcx.size()) != 0)
        return fail("cannot write", picture.file);
    library::Picture& stored = task.pictures[task.pictureCount++];
    stored.width = static_cast<int16_t>(picture.width - 1);
    stored.height = static_cast<int16_t>(picture.height - 1);
    stored.x = static_cast<int16_t>(spec.pictureX);
    stored.y = static_cast<int16_t>(spec.pictureY);
    stored.image = blockWith(image.data(), size);
    return memory::isBlock(stored.image) ? 0 : fail("no memory for the picture", picture.file);
}

int addLines(const tasks::Spec& spec) {
    tasks::Line lines[tasks::MAX_LINES];
    int count = tasks::buildLines(spec, lines);
    for (int i = 0; i < count; ++i) {
        library::TextLine& line = task.lines[task.textCount++];
        line.x = static_cast<uint16_t>(lines[i].x);
        line.y = static_cast<int16_t>(lines[i].y);
        line.colour = static_cast<uint16_t>(lines[i].colour);
        line.text = blockWith(lines[i].text, static_cast<uint32_t>(std::strlen(lines[i].text) + 1));
        if (!memory::isBlock(line.text)) return fail("no memory for a line of", spec.picture->file);
    }
    return 0;
}

void addFrames(const tasks::Spec& spec) {
    tasks::Frame frames[tasks::MAX_ANSWERS];
    task.frameCount = static_cast<int16_t>(tasks::buildFrames(spec, frames));
    for (int i = 0; i < task.frameCount; ++i)
        task.frames[i] = {static_cast<int16_t>(frames[i].width),
                          static_cast<int16_t>(frames[i].height), static_cast<int16_t>(frames[i].x),
                          static_cast<int16_t>(frames[i].y), 0};
    task.correctFrame = static_cast<int16_t>(spec.correct);
}

// The picture is drawn in the task's mode; the task keeps the mode's default palette.
int makeTask(const tasks::Spec& spec) {
    gfx::setMode(spec.mode);
    task.mode = static_cast<int16_t>(spec.mode);
    int code = capturePicture(spec);
    if (code == 0) code = addLines(spec);
    if (code == 0) {
        addFrames(spec);
        if (library::appendTask(classroom::LIBRARY_NAME, task) != 0)
            code = fail("cannot append a task to", classroom::LIBRARY_NAME);
    }
    freeBlocks();
    return code;
}

int makeFiles() {
    int driver = gfx::EGA;
    int mode = gfx::MODE_EGA_350;
    gfx::open(&driver, &mode, "");
    if (gfx::result() != gfx::OK) return fail("cannot open graphics", "mode 1");
    for (const tasks::Spec& spec : tasks::SPECS)
        if (makeTask(spec) != 0) return 1;
    gfx::close();
    if (writeText(classroom::CONFIG_NAME, classroom::configText()) != 0) return 1;
    return writeText(classroom::ROSTER_NAME, classroom::rosterText());
}

}  // namespace

// A library left half made would count as built: it goes when anything fails.
int makeClassroom() {
    std::remove(classroom::LIBRARY_NAME);
    int code = makeFiles();
    if (code != 0) std::remove(classroom::LIBRARY_NAME);
    return code;
}

}  // namespace maker
