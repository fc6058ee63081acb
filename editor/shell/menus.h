#pragma once
// The editor's seven menus: the bar, the four command submenus, the display-mode menu
// under the File menu and the three buttons of the unsaved-changes guard. One record
// holds them with their items, so each keeps its current item and its place between
// uses; layoutAllMenus places them.
#include <cstdint>

#include "editor/shell/menu.h"

namespace editor::shell {

constexpr int MENU_COUNT = 7;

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

// The records point at one another (a menu at its items and its parent): they are
// never copied.
struct EditorMenus {
    EditorMenus();
    EditorMenus(const EditorMenus&) = delete;
    EditorMenus& operator=(const EditorMenus&) = delete;

    Menu quitMenu;
    Menu mainMenu;
    Menu fileMenu;
    Menu modeMenu;
    Menu pictureMenu;
    Menu textMenu;
    Menu answerMenu;
    // The seven menus, every parent before its children.
    Menu* const all[MENU_COUNT] = {&quitMenu,    &mainMenu, &fileMenu,  &modeMenu,
                                   &pictureMenu, &textMenu, &answerMenu};

    // The items, with the places layoutMenu gives them.
    MenuItem quitItems[3];
    MenuItem mainItems[5];
    MenuItem fileItems[5];
    MenuItem modeItems[3];
    MenuItem pictureItems[5];
    MenuItem textItems[5];
    MenuItem answerItems[6];
};

}  // namespace editor::shell
