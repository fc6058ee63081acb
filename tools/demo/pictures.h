#pragma once
// The demo tasks' pictures, drawn with the graphics library on the emulated adapter in
// the task's display mode. Each draws inside its own rectangle only, on colour 0, and
// uses the default palette; saving and placing them is the demo maker's job.
namespace tools::demo {

struct Picture {
    const char* file;  // name of the PCX file the picture is also shipped as
    int width;         // pixels
    int height;
    bool onePlane;  // drawn in colours 0 and 15 only, shipped as a two-colour PCX
    void (*draw)(int left, int top);
};

// In 640 x 200.
extern const Picture THERMOMETER;
extern const Picture BOOK;
extern const Picture SOLAR_SYSTEM;
// In 640 x 350.
extern const Picture DOT_ROWS;
extern const Picture GLOBE;
extern const Picture ROCKET;
extern const Picture SPIDER;
// In 640 x 480.
extern const Picture FIGURES;
extern const Picture MOLECULE;
extern const Picture BYTE_LAMPS;

}  // namespace tools::demo
