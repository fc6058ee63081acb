#pragma once
// The glyphs the Hershey Cyrillic font lacks, made from strokes of their neighbours,
// and the plain box that stands for characters the fonts do not draw.
#include "tools/strokefont/jhf.h"

namespace tools::strokefont {

// A capital with the breve that a short small letter adds to its plain one (Й from
// И, й and и): the breve sits one unit above the capital.
Glyph withBreve(const Glyph& capital, const Glyph& shortSmall, const Glyph& plainSmall);
// The mirror image of a letter with a bar across its middle that starts where the
// bar of a model letter starts (э from с and Э).
Glyph mirroredWithBar(const Glyph& letter, const Glyph& barModel);
// A letter with two copies of a dot two units above it, three units each side of its
// middle (Ё and ё from Е, е and the full stop).
Glyph withDots(const Glyph& letter, const Glyph& dot);
// A rectangle from the cap line to the baseline.
Glyph plainBox();

}  // namespace tools::strokefont
