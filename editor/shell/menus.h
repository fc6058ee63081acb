#pragma once
// The editor's seven menus: the bar, the four command submenus, the display-mode menu
// under the File menu and the three buttons of the unsaved-changes guard. Static
// records that keep their current item between uses; layoutAllMenus places them.
#include <cstdint>

#include "editor/shell/menu.h"

namespace menu {

extern Menu quitMenu;
extern Menu mainMenu;
extern Menu fileMenu;
extern Menu modeMenu;
extern Menu pictureMenu;
extern Menu textMenu;
extern Menu answerMenu;

// The seven menus, every parent before its children.
constexpr int MENU_COUNT = 7;
extern Menu* const menuList[MENU_COUNT];

// Items of mainMenu.
enum MainItem : int8_t { MAIN_FILE = 0, MAIN_PICTURE, MAIN_TEXT, MAIN_ANSWER, MAIN_QUIT };
// Items of fileMenu.
enum FileItem : int8_t { FILE_LOAD = 0, FILE_SAVE, FILE_DELETE, FILE_MODE, FILE_NEW };
// Items of pictureMenu.
enum PictureItem : int8_t {
    PICTURE_ADD = 0,
    PICTURE_SELECT,
    PICTURE_DELETE,
    PICTURE_MOVE,
    PICTURE_CROP
};
// Items of textMenu.
enum TextItem : int8_t { TEXT_ADD = 0, TEXT_SELECT, TEXT_DELETE, TEXT_MOVE, TEXT_EDIT };
// Items of answerMenu.
enum AnswerItem : int8_t {
    ANSWER_ADD = 0,
    ANSWER_SELECT,
    ANSWER_DELETE,
    ANSWER_MOVE,
    ANSWER_RESIZE,
    ANSWER_CORRECT
};
// Items of quitMenu.
enum QuitItem : int8_t { QUIT_SAVE = 0, QUIT_DISCARD, QUIT_CONTINUE };

}  // namespace menu
