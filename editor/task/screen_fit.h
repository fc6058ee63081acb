#pragma once
// Keeping the task on a screen of another height after a display-mode change: frames
// strictly inside it, lines whole on it, pictures with their top-left corner on it.
#include <cstdint>

#include "library/task.h"

namespace editor::task {

// The largest row of display mode 0-2: 199, 349 or 479.
int16_t maxRowOfMode(int16_t mode);
// Whether every frame can stand strictly inside a screen whose largest row is maxY.
bool framesFit(const library::Task& task, int16_t maxY);
// Moves up what lies below a screen whose largest row is maxY: each frame until its
// bottom edge is above maxY, each line until its rows are on the screen, each picture
// whose corner is off the screen until as much of it as can be is on it.
void bringItemsOnScreen(library::Task& task, int16_t maxY);
// True when the task holds anything to lose.
bool taskHoldsItems(const library::Task& task);

}  // namespace editor::task
