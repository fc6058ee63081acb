// Picture commands and the Graphics submenu.
#include "editor/tools/picture_tools.h"

#include <cstring>

#include "editor/shell/line_input.h"
#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/task/record_size.h"
#include "editor/task/task_state.h"
#include "editor/tools/nudge.h"
#include "editor/tools/stepping.h"
#include "editor/tools/submenu_loop.h"
#include "editor/tools/submenus.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"

namespace tools {

char pictureFileName[PICTURE_NAME_SIZE] = {};

namespace {

library::Task& task = model::task;

library::Picture& selected() {
    return task.pictures[model::selectedPicture];
}

void showLine(const char* line) {
    const char* const lines[] = {line, nullptr};
    dialog::showMessage(lines);
}

// Frees the picture's image and closes the gap in the array.
void removePicture(int16_t index) {
    memory::freeBlock(task.pictures[index].image);
    --task.pictureCount;
    for (int i = index; i < task.pictureCount; ++i) task.pictures[i] = task.pictures[i + 1];
    task.pictures[task.pictureCount].image = memory::NO_BLOCK;
}

void startCommand() {
    menu::discardMenuBackgrounds();
    menu::menusNeedRedraw = 1;
}

}  // namespace

void addPicture() {
    if (task.pictureCount == library::MAX_PICTURES) return;
    startCommand();
    dialog::askFileName(pictureFileName, "Введите имя файла с рисунком: [.pcx]"_cp866);
    gfx::clear();
    char name[PICTURE_NAME_SIZE + 4] = {};
    strcpy(name, pictureFileName);
    if (strchr(name, '.') == nullptr) strcat(name, ".pcx");
    const int handle = dos::open(name, dos::OPEN_READ);
    if (handle < 0) {
        showLine("Ошибка в имени файла"_cp866);
        return;
    }
    dos::close(handle);
    const int16_t result = importPicture(name);
    if (result == IMPORT_CANCELLED) {
        gfx::clear();
        model::redrawTask();
        return;
    }
    if (result != 0) {
        showLine("Несоответствие формата"_cp866);
        return;
    }
    model::taskSaved = 0;
    menu::pictureMenu.current = menu::PICTURE_MOVE;
    libcmd::warnOfTaskSize();
}

void selectPicture() {
    static const char* const ONLY_ONE[] = {"Рисунок пока один, он"_cp866,
                                           "выбран  по умолчанию."_cp866, nullptr};
    startCommand();
    if (task.pictureCount == 1) {
        dialog::showMessage(ONLY_ONE);
    } else {
        gfx::clear();
        model::redrawTask();
        chooseByOutline(model::selectedPicture, task.pictureCount,
                        [](int16_t index) { return outlineOf(task.pictures[index]); });
    }
    menu::pictureMenu.current = menu::PICTURE_MOVE;
}

void deletePicture() {
    startCommand();
    model::taskSaved = 0;
    gfx::clear();
    removePicture(model::selectedPicture);
    model::redrawTask();
    menu::pictureMenu.current = menu::PICTURE_ADD;
}

void movePicture() {
    startCommand();
    model::taskSaved = 0;
    library::Picture& picture = selected();
    const void* image = memory::blockAddress(picture.image);
    int16_t x = picture.x, y = picture.y;
    gfx::clear();
    picture.hidden = 1;
    model::redrawTask();
    for (;;) {
        gfx::putImage(x, y, image, gfx::XOR_PUT);
        const int16_t drawnX = x, drawnY = y;
        const uint16_t key = nudgePoint(x, y);
        if (key == bios::KEY_ENTER || key == bios::KEY_ESC) break;
        gfx::putImage(drawnX, drawnY, image, gfx::XOR_PUT);
    }
    picture.x = x;
    picture.y = y;
    picture.hidden = 0;
    menu::pictureMenu.current = menu::PICTURE_DELETE;
}

void trimPicture() {
    startCommand();
    gfx::clear();
    library::Picture& picture = selected();
    gfx::putImage(picture.x, picture.y, memory::blockAddress(picture.image), gfx::COPY_PUT);
    if (cropPicture(picture) == 0) libcmd::warnOfTaskSize();
    model::taskSaved = 0;
    menu::pictureMenu.current = menu::PICTURE_DELETE;
}

uint16_t runPictureMenu() {
    static const char* const NO_PICTURES[] = {" Задача не содержит"_cp866,
                                              " графических образов."_cp866, nullptr};
    static const Command COMMANDS[] = {addPicture, selectPicture, deletePicture, movePicture,
                                       trimPicture};
    return runSubmenu({&menu::pictureMenu, &model::task.pictureCount, &model::selectedPicture,
                       NO_PICTURES, COMMANDS});
}

}  // namespace tools
