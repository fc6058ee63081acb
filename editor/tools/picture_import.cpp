// Importing a picture: a 16-colour PCX file onto the screen by the kit with its palette
// into the task, any other picture converted to the screen's colours, and the crop
// that cuts the picture out of the screen or out of its own image.
#include "editor/task/outline.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/picture_convert.h"
#include "editor/tools/picture_cut.h"
#include "editor/tools/picture_tools.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"

namespace editor::tools {

namespace {

// The task's palette from the palette buffer: in the 640 x 480 mode the buffer holds
// DAC components, so each colour gets the EGA value nearest to its map entry, which
// is what the runner shows; the DAC goes back to the EGA colours to show the same.
platform::gfx::Palette taskPalette(int displayType, const uint8_t* buffer) {
    platform::gfx::Palette palette{16, {}};
    for (int i = 0; i < 16; ++i) {
        uint8_t value = buffer[i];
        if (displayType == platform::pcx::DISPLAY_VGA_480)
            value = platform::pcx::egaColour(static_cast<uint8_t>(buffer[3 * i] << 2),
                                             static_cast<uint8_t>(buffer[3 * i + 1] << 2),
                                             static_cast<uint8_t>(buffer[3 * i + 2] << 2));
        palette.colors[i] = static_cast<int8_t>(value);
    }
    if (displayType == platform::pcx::DISPLAY_VGA_480) platform::vga::resetPalette();
    return palette;
}

// Decodes the file onto the screen and reads its palette and header. The display's
// palette changes only once the file has been taken, so a refused file leaves the task's
// colours and the display's as they were.
int16_t decodeFile(const char* name, int displayType, uint8_t* header) {
    uint8_t buffer[platform::pcx::PALETTE_BUFFER_BYTES] = {};
    int16_t result = platform::pcx::selectPcxDisplay(displayType);
    if (result == platform::pcx::OK)
        result = platform::pcx::readPcxPalette(displayType, name, buffer);
    if (result == platform::pcx::OK) result = platform::pcx::drawPcxFile(name, 0, 0, 0);
    if (result == platform::pcx::OK) result = platform::pcx::readPcxHeader(name, header);
    if (result == platform::pcx::OK) result = platform::pcx::applyPcxPalette(buffer);
    if (result != platform::pcx::OK) return result;
    const platform::gfx::Palette palette = taskPalette(displayType, buffer);
    platform::gfx::setAllPalette(&palette);
    return platform::pcx::OK;
}

// A 16-colour PCX file as the kit draws it, with the size its header gives.
int16_t drawWithKit(int16_t graphMode, const char* name, DrawnSize* size) {
    uint8_t header[platform::pcx::HEADER_BYTES] = {};
    const int16_t result = decodeFile(name, 2 * graphMode + 3, header);
    if (result != platform::pcx::OK) return result;
    const platform::pcx::Header fields = platform::pcx::parseHeader(header);
    *size = {fields.xMax - fields.xMin + 1, fields.yMax - fields.yMin + 1};
    return platform::pcx::OK;
}

// The picture's image for the working rectangle: cut out of its own image when it has
// one, so that no pixel it keeps is lost past the screen's edge, else captured from the
// screen. NO_BLOCK, with a beep, when the image would need 64 KiB or more or no memory
// is left for it; the picture's own image is not touched.
platform::memory::BlockRef takeImage(const library::Picture& picture,
                                     const platform::gfx::Rect& work) {
    const uint16_t size =
        platform::gfx::imageSize(work.x, work.y, work.x + work.width, work.y + work.height);
    const platform::memory::BlockRef block = size == platform::gfx::IMAGE_TOO_LARGE || size == 0
                                                 ? platform::memory::NO_BLOCK
                                                 : platform::memory::allocBlock(size);
    if (block == platform::memory::NO_BLOCK) {
        platform::bios::bell();
        return block;
    }
    uint8_t* image = platform::memory::blockAddress(block);
    if (platform::memory::isBlock(picture.image))
        cutImage(platform::memory::blockAddress(picture.image), work.x - picture.x,
                 work.y - picture.y, static_cast<uint16_t>(work.width),
                 static_cast<uint16_t>(work.height), image);
    else
        platform::gfx::getImage(work.x, work.y, work.x + work.width, work.y + work.height, image);
    return block;
}

}  // namespace

int16_t cropPicture(editor::task::Editor& editor, library::Picture& picture) {
    library::Task& task = editor.task;
    const int16_t frameCount = task.frameCount;
    task.frameCount = 0;
    platform::gfx::Rect work = editor::task::outlineOf(picture);
    bool sizeMode = false;
    int16_t result = CROP_CANCELLED;
    for (;;) {
        editor::task::animateOutlineUntilKey(editor.tools.outline, work);
        const platform::gfx::Rect previous = work;
        const uint16_t key = sizeMode ? nudgePoint(editor, work.width, work.height)
                                      : nudgePoint(editor, work.x, work.y);
        if (key == platform::bios::KEY_ESC) break;
        if (key == platform::bios::KEY_TAB) {
            sizeMode = !sizeMode;
            continue;
        }
        if (key == platform::bios::KEY_ENTER) {
            const platform::memory::BlockRef image = takeImage(picture, work);
            if (image != platform::memory::NO_BLOCK) {
                platform::memory::freeBlock(picture.image);
                picture.image = image;
                picture.width = work.width;
                picture.height = work.height;
                result = 0;
                break;
            }
        }
        work.width = static_cast<int16_t>(work.width + previous.x - work.x);
        work.height = static_cast<int16_t>(work.height + previous.y - work.y);
        if (work.width <= 0 || work.height <= 0 || work.width > picture.width ||
            work.height > picture.height)
            work = previous;
    }
    task.frameCount = frameCount;
    return result;
}

int16_t importPicture(editor::task::Editor& editor, const char* name) {
    library::Task& task = editor.task;
    platform::gfx::Palette before;
    platform::gfx::getPalette(&before);
    DrawnSize size;
    const int16_t result = kitDrawsFile(name) ? drawWithKit(editor.graphMode, name, &size)
                                              : drawConvertedPicture(editor, name, &size);
    if (result != platform::pcx::OK) return result;
    editor.tools.selectedPicture = task.pictureCount++;
    editor.ui.menusNeedRedraw = true;
    library::Picture& picture = task.pictures[editor.tools.selectedPicture];
    picture.x = 0;
    picture.y = 0;
    picture.hidden = 0;
    picture.width = static_cast<int16_t>(size.widthPx - 1);
    picture.height = static_cast<int16_t>(size.heightPx - 1);
    picture.image = platform::memory::NO_BLOCK;
    if (cropPicture(editor, picture) != 0) {
        // The import is undone whole: the task keeps the colours it had.
        --task.pictureCount;
        platform::gfx::setAllPalette(&before);
        return IMPORT_CANCELLED;
    }
    return 0;
}

}  // namespace editor::tools
