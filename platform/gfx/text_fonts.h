#pragma once
// The two fonts of the graphics library, measured and drawn with the top-left corner
// of the text at (left, top): the 8 x 8 bitmap font at a whole magnification and the
// small stroked font at a scale of multX / divX by multY / divY of its natural size.
namespace platform::gfx {

struct Scale {
    int multX = 1;
    int divX = 1;
    int multY = 1;
    int divY = 1;
};

int bitmapWidth(const char* text, int magnification);
int bitmapHeight(int magnification);
void drawBitmap(int left, int top, const char* text, int magnification, int colour);

int strokeWidth(const char* text, const Scale& scale);
int strokeHeight(const Scale& scale);
void drawStroke(int left, int top, const char* text, const Scale& scale, int colour);

}  // namespace platform::gfx
