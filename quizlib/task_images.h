#pragma once
// The pictures quizlib makes of a task, as PNG files: the screen as the runner shows it
// (its right frame outlined on request), the sheet's view with every frame numbered and
// the right one marked, and the export's picture for a learning platform.
#include <string>

#include "library/record_view.h"

namespace quizlib {

// The screen, 640 pixels wide and as high as the task's mode, one pixel per pixel.
std::string shownPng(const library::RecordView& task, bool outlineAnswer);
std::string sheetPng(const library::RecordView& task);
// With numbered: the whole screen with the frames numbered from 1, all alike; without,
// the task's pictures alone, cut to where they lie (empty when the task has none).
std::string exportPng(const library::RecordView& task, bool numbered);

}  // namespace quizlib
