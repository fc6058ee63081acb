#pragma once
// The palette rule for a picture added to a task: onto the task's palette when the
// task already has pictures (so they keep their colours), otherwise a palette chosen
// for the picture that keeps entry 0 black and the entries the task's text lines use.
#include <cstdint>

#include "library/picture/palette_choice.h"

namespace library::picture {

// The bit of a text line's colour word (its colour number in the low 4 bits) in
// linesColours.
constexpr uint16_t lineColourBit(uint16_t colour) {
    return static_cast<uint16_t>(1u << (colour & 0x0F));
}

// paletteColours: the task's 16 palette entries as its palette record holds them (a
// 6-bit EGA colour in the low bits of each); linesColours: the lineColourBit of each of
// its text lines.
PaletteRule ruleForTask(bool hasPictures, const int8_t* paletteColours, uint16_t linesColours);

}  // namespace library::picture
