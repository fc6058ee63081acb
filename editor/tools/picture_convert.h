#pragma once
// Pictures of the formats the PCX kit cannot draw as they are (PNG, JPEG, GIF, BMP and
// 256-colour or 24-bit PCX): decoded, fitted to the display mode's screen, reduced to
// 16 colours with or without dithering as the user chooses in a small menu, and drawn
// at the screen's top left with the palette they were reduced to.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::tools {

// The picture's size on the screen, as drawn.
struct DrawnSize {
    int widthPx = 0;
    int heightPx = 0;
};

// Whether the file's first bytes are a 16-colour PCX header the kit draws itself.
bool kitDrawsFile(const char* name);
// Reads, converts and draws the file. 0 with its size; IMPORT_CANCELLED when the menu
// was left with Esc; a non-zero code when the file is not a picture of these formats,
// is damaged or larger than 16 megapixels. The display's palette changes only when the
// picture is drawn. When the task has pictures, the new one is put onto its palette, and
// a message box of one line says so until a key.
int16_t drawConvertedPicture(editor::task::Editor& editor, const char* name, DrawnSize* size);

}  // namespace editor::tools
