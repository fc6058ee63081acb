#pragma once
// The palette rule for a picture added to a task: onto the task's palette when the
// task already has pictures (so they keep their colours), otherwise a palette chosen
// for the picture that keeps entry 0 black and the entries the task's text lines use.
#include <cstdint>

#include "library/picture/palette_choice.h"

namespace library::picture {

// linesColours: bit c set when a text line is drawn in colour c.
PaletteRule ruleForTask(bool hasPictures, const EgaPalette& taskPalette, uint16_t linesColours);

}  // namespace library::picture
