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

namespace editor::tools {

namespace {

// Adds, chooses, deletes, moves and crops the task's pictures, working on the one that
// selectedPicture indexes. Adding checks the file name and leaves decoding, cropping and selecting
// the new picture to importPicture; the other commands need a picture to exist already. Each
// picture refers to a memory block with its image, so removing one must free its block as well as
// close the gap. Commands draw over the whole screen, which is why they first drop the saved menu
// backgrounds.
library::Picture& selected(editor::task::Editor& editor) {
    return editor.task.pictures[editor.tools.selectedPicture];
}

void showLine(editor::shell::Ui& ui, const char* line) {
    const char* const lines[] = {line, nullptr};
    editor::shell::showMessage(ui, lines);
}

// Frees the picture's image and closes the gap in the array.
void removePicture(library::Task& task, int16_t index) {
    // Freed before the shift, which overwrites this reference.
    platform::memory::freeBlock(task.pictures[index].image);
    --task.pictureCount;
    for (int i = index; i < task.pictureCount; ++i) task.pictures[i] = task.pictures[i + 1];
    // After the shift the slot past the end still refers to the block of the picture moved down
    // from it. Deleting picture 0 of 3 leaves slots 1 and 2 with the same block, so slot 2 is
    // cleared to keep one owner.
    task.pictures[task.pictureCount].image = platform::memory::NO_BLOCK;
}

void startCommand(editor::shell::Ui& ui) {
    editor::shell::discardMenuBackgrounds(ui);
    ui.menusNeedRedraw = true;
}

}  // namespace

void addPicture(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    char* const fileName = editor.tools.pictureFileName;
    // Checked before asking for a name, as importPicture takes the next slot without checking the
    // limit itself.
    if (editor.task.pictureCount == library::MAX_PICTURES) return;
    startCommand(ui);
    editor::shell::askFileName(ui, fileName, "Введите имя файла с рисунком: [.pcx]"_cp866);
    platform::gfx::clear();
    // The extension is added to this copy, with 4 extra bytes for it, so the name kept in the
    // editor's tools stays as entered.
    char name[editor::task::PICTURE_NAME_SIZE + 4] = {};
    strcpy(name, fileName);
    if (strchr(name, '.') == nullptr) strcat(name, ".pcx");
    // Opened only to find out whether the name works, so that a bad name and a bad format get
    // different messages. The import opens the file again by name.
    const int handle = platform::dos::open(name, platform::dos::OPEN_READ);
    if (handle < 0) {
        showLine(ui, "Ошибка в имени файла"_cp866);
        return;
    }
    platform::dos::close(handle);
    const int16_t result = importPicture(editor, name);
    // Leaving the import with Esc is not an error: the task is drawn again over the half-done
    // picture and no message appears.
    if (result == IMPORT_CANCELLED) {
        platform::gfx::clear();
        editor::task::redrawTask(editor);
        return;
    }
    if (result != 0) {
        showLine(ui, "Несоответствие формата"_cp866);
        return;
    }
    editor.taskSaved = false;
    ui.menus.pictureMenu.current = editor::shell::PICTURE_MOVE;
    editor::task::warnOfTaskSize(editor);
}

void selectPicture(editor::task::Editor& editor) {
    static const char* const ONLY_ONE[] = {"Рисунок пока один, он"_cp866,
                                           "выбран  по умолчанию."_cp866, nullptr};
    startCommand(editor.ui);
    if (editor.task.pictureCount == 1) {
        editor::shell::showMessage(editor.ui, ONLY_ONE);
    } else {
        platform::gfx::clear();
        editor::task::redrawTask(editor);
        chooseByOutline(editor, editor.tools.selectedPicture, editor.task.pictureCount,
                        [](const library::Task& task, int16_t index) {
                            return editor::task::outlineOf(task.pictures[index]);
                        });
    }
    editor.ui.menus.pictureMenu.current = editor::shell::PICTURE_MOVE;
}

void deletePicture(editor::task::Editor& editor) {
    startCommand(editor.ui);
    editor.taskSaved = false;
    platform::gfx::clear();
    // Has to come before the redraw, which would otherwise still find the picture in the task.
    removePicture(editor.task, editor.tools.selectedPicture);
    editor::task::redrawTask(editor);
    editor.ui.menus.pictureMenu.current = editor::shell::PICTURE_ADD;
}

void movePicture(editor::task::Editor& editor) {
    startCommand(editor.ui);
    editor.taskSaved = false;
    library::Picture& picture = selected(editor);
    const void* image = platform::memory::blockAddress(picture.image);
    // The nudging works on copies, and the picture gets its new place only after the loop.
    int16_t x = picture.x, y = picture.y;
    platform::gfx::clear();
    // Hidden while the task is redrawn, so that the picture is not part of the background it is
    // then moved over.
    picture.hidden = 1;
    editor::task::redrawTask(editor);
    for (;;) {
        // Drawing with XOR twice at one place restores what was there, so the picture can travel
        // without the task being redrawn at each step.
        platform::gfx::putImage(x, y, image, platform::gfx::XOR_PUT);
        // nudgePoint changes x and y, and the erasing second draw must hit the old position
        // exactly.
        const int16_t drawnX = x, drawnY = y;
        const uint16_t key = nudgePoint(editor, x, y);
        if (key == platform::bios::KEY_ENTER || key == platform::bios::KEY_ESC) break;
        platform::gfx::putImage(drawnX, drawnY, image, platform::gfx::XOR_PUT);
    }
    picture.x = x;
    picture.y = y;
    picture.hidden = 0;
    editor.ui.menus.pictureMenu.current = editor::shell::PICTURE_DELETE;
}

void trimPicture(editor::task::Editor& editor) {
    startCommand(editor.ui);
    platform::gfx::clear();
    library::Picture& picture = selected(editor);
    // Crop works over the bare picture: the screen was cleared and the rest of the task is not
    // redrawn beneath it.
    platform::gfx::putImage(picture.x, picture.y, platform::memory::blockAddress(picture.image),
                            platform::gfx::COPY_PUT);
    // A result of 0 means cropPicture has replaced the image and freed the old block, so the
    // task's size is looked at again only then.
    if (cropPicture(editor, picture) == 0) editor::task::warnOfTaskSize(editor);
    editor.taskSaved = false;
    editor.ui.menus.pictureMenu.current = editor::shell::PICTURE_DELETE;
}

uint16_t runPictureMenu(editor::task::Editor& editor) {
    static const char* const NO_PICTURES[] = {" Задача не содержит"_cp866,
                                              " графических образов."_cp866, nullptr};
    static const Command COMMANDS[] = {addPicture, selectPicture, deletePicture, movePicture,
                                       trimPicture};
    return runSubmenu(editor, {&editor.ui.menus.pictureMenu, &editor.task.pictureCount,
                               &editor.tools.selectedPicture, NO_PICTURES, COMMANDS});
}

}  // namespace editor::tools
