#pragma once
// The commands of the Graphics submenu: import a picture from a PCX file and cut the
// wanted part out of the screen, choose, delete, move and crop the task's pictures.
// A picture is the captured screen rectangle, never a reference to its file.
#include <cstdint>

#include "editor/task/editor.h"
#include "library/task.h"

namespace editor::tools {

constexpr int16_t IMPORT_CANCELLED = 999;  // importPicture: the crop was left with Esc
constexpr int16_t CROP_CANCELLED = -1;

void addPicture(editor::task::Editor& editor);
void selectPicture(editor::task::Editor& editor);
void deletePicture(editor::task::Editor& editor);
void movePicture(editor::task::Editor& editor);
void trimPicture(editor::task::Editor& editor);
// Decodes the file onto the cleared screen, makes its palette the task's, appends a
// picture and crops it. 0 when a picture was added; IMPORT_CANCELLED, or the code of
// the PCX operation that refused the file, with the task and its palette as they were.
int16_t importPicture(editor::task::Editor& editor, const char* name);
// Lets the user mark a rectangle of the picture on the screen (the corner with the
// nudge keys, Tab for the size) and makes it the picture's image, keeping its x and y:
// cut out of the picture's image when it has one, else captured from the screen. Enter
// beeps and the crop goes on while the image would need 64 KiB or more or finds no
// memory. 0, or CROP_CANCELLED with the record unchanged.
int16_t cropPicture(editor::task::Editor& editor, library::Picture& picture);

}  // namespace editor::tools
