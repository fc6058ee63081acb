// Picture commands and the Graphics submenu.
#include "editor/tools/picture_tools.h"

#include <cstring>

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

namespace {

library::Picture& selected(editor::Editor& editor) {
    return editor.task.pictures[editor.tools.selectedPicture];
}

void showLine(shell::Ui& ui, const char* line) {
    const char* const lines[] = {line, nullptr};
    dialog::showMessage(ui, lines);
}

// Frees the picture's image and closes the gap in the array.
void removePicture(library::Task& task, int16_t index) {
    memory::freeBlock(task.pictures[index].image);
    --task.pictureCount;
    for (int i = index; i < task.pictureCount; ++i) task.pictures[i] = task.pictures[i + 1];
    task.pictures[task.pictureCount].image = memory::NO_BLOCK;
}

void startCommand(shell::Ui& ui) {
    menu::discardMenuBackgrounds(ui);
    ui.menusNeedRedraw = true;
}

}  // namespace

void addPicture(editor::Editor& editor) {
    shell::Ui& ui = editor.ui;
    char* const fileName = editor.tools.pictureFileName;
    if (editor.task.pictureCount == library::MAX_PICTURES) return;
    startCommand(ui);
    dialog::askFileName(ui, fileName, "Введите имя файла с рисунком: [.pcx]"_cp866);
    gfx::clear();
    char name[editor::PICTURE_NAME_SIZE + 4] = {};
    strcpy(name, fileName);
    if (strchr(name, '.') == nullptr) strcat(name, ".pcx");
    const int handle = dos::open(name, dos::OPEN_READ);
    if (handle < 0) {
        showLine(ui, "Ошибка в имени файла"_cp866);
        return;
    }
    dos::close(handle);
    const int16_t result = importPicture(editor, name);
    if (result == IMPORT_CANCELLED) {
        gfx::clear();
        model::redrawTask(editor);
        return;
    }
    if (result != 0) {
        showLine(ui, "Несоответствие формата"_cp866);
        return;
    }
    editor.taskSaved = false;
    ui.menus.pictureMenu.current = menu::PICTURE_MOVE;
    libcmd::warnOfTaskSize(editor);
}

void selectPicture(editor::Editor& editor) {
    static const char* const ONLY_ONE[] = {"Рисунок пока один, он"_cp866,
                                           "выбран  по умолчанию."_cp866, nullptr};
    startCommand(editor.ui);
    if (editor.task.pictureCount == 1) {
        dialog::showMessage(editor.ui, ONLY_ONE);
    } else {
        gfx::clear();
        model::redrawTask(editor);
        chooseByOutline(editor, editor.tools.selectedPicture, editor.task.pictureCount,
                        [](const library::Task& task, int16_t index) {
                            return outlineOf(task.pictures[index]);
                        });
    }
    editor.ui.menus.pictureMenu.current = menu::PICTURE_MOVE;
}

void deletePicture(editor::Editor& editor) {
    startCommand(editor.ui);
    editor.taskSaved = false;
    gfx::clear();
    removePicture(editor.task, editor.tools.selectedPicture);
    model::redrawTask(editor);
    editor.ui.menus.pictureMenu.current = menu::PICTURE_ADD;
}

void movePicture(editor::Editor& editor) {
    startCommand(editor.ui);
    editor.taskSaved = false;
    library::Picture& picture = selected(editor);
    const void* image = memory::blockAddress(picture.image);
    int16_t x = picture.x, y = picture.y;
    gfx::clear();
    picture.hidden = 1;
    model::redrawTask(editor);
    for (;;) {
        gfx::putImage(x, y, image, gfx::XOR_PUT);
        const int16_t drawnX = x, drawnY = y;
        const uint16_t key = nudgePoint(editor, x, y);
        if (key == bios::KEY_ENTER || key == bios::KEY_ESC) break;
        gfx::putImage(drawnX, drawnY, image, gfx::XOR_PUT);
    }
    picture.x = x;
    picture.y = y;
    picture.hidden = 0;
    editor.ui.menus.pictureMenu.current = menu::PICTURE_DELETE;
}

void trimPicture(editor::Editor& editor) {
    startCommand(editor.ui);
    gfx::clear();
    library::Picture& picture = selected(editor);
    gfx::putImage(picture.x, picture.y, memory::blockAddress(picture.image), gfx::COPY_PUT);
    if (cropPicture(editor, picture) == 0) libcmd::warnOfTaskSize(editor);
    editor.taskSaved = false;
    editor.ui.menus.pictureMenu.current = menu::PICTURE_DELETE;
}

uint16_t runPictureMenu(editor::Editor& editor) {
    static const char* const NO_PICTURES[] = {" Задача не содержит"_cp866,
                                              " графических образов."_cp866, nullptr};
    static const Command COMMANDS[] = {addPicture, selectPicture, deletePicture, movePicture,
                                       trimPicture};
    return runSubmenu(editor, {&editor.ui.menus.pictureMenu, &editor.task.pictureCount,
                               &editor.tools.selectedPicture, NO_PICTURES, COMMANDS});
}

}  // namespace tools
