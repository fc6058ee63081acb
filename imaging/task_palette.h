#pragma once
// --palette-of: the palette rule of a task in a task library, read as the runner and the
// editor read libraries (the directory at the end of the file checked, the record
// walked through its checks), so a picture made for that task keeps its colours.
#include <cstdint>
#include <string>

#include "library/picture/palette_choice.h"

namespace imaging {

enum class TaskPalette : uint8_t { OK, CANNOT_READ, NOT_A_LIBRARY, NO_SUCH_TASK };

// FAILED to read leaves the system's reason in *reason.
TaskPalette taskPaletteRule(const std::string& library, int task,
                            library::picture::PaletteRule* rule, std::string* reason);

}  // namespace imaging
