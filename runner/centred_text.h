#pragma once
// Text of the test screen in the graphics library's 8 x 8 font, centred on a point,
// and the verdict after an answer: a filled ellipse across the screen with its word.
namespace runner {

// Draws text centred on (x, y) in the current colour at the magnification (1 = 8 x 8
// pixels a character), keeping the library's justification as it was.
void drawCentredText(int x, int y, int magnification, const char* text);
// The ellipse in the fill pattern the caller chose, outlined in the current colour,
// with text in the largest colour at magnification 3.
void showVerdict(const char* text);

}  // namespace runner
