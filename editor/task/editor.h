#pragma once
// The editor's record: all that quizsmth keeps between two keys, handed to every
// command. The shell's widgets (ui), the task in memory and whether it is saved, the
// display mode, the libraries the File menu works with and what the editing tools
// carry from one command to the next. Pictures and line texts are memory blocks owned
// by the task's items; the display's palette is the graphics system's own.
#include <cstdint>

#include "editor/shell/ui.h"
#include "editor/task/outline.h"
#include "library/record_digest.h"
#include "library/task.h"
#include "platform/gfx/graphics.h"

namespace editor::task {

constexpr int LIBRARY_NAME_SIZE = 64;
constexpr int PICTURE_NAME_SIZE = 64;
constexpr int16_t STEP_SIZE_START = 1;

// The libraries of the File menu.
struct LibraryState {
    char loadLibraryName[LIBRARY_NAME_SIZE] = "quiz_lib.qzl";  // offered by Load
    char saveLibraryName[LIBRARY_NAME_SIZE] = "quiz_lib.qzl";  // offered by Save and the guard
    char loadedLibraryName[LIBRARY_NAME_SIZE] = "";  // where the task last loaded came from
    int16_t loadedTaskIndex = -1;                    // its number there; -1 none
    // Its record as it was read, so that Replace and Delete change it only while the
    // library still holds it at that number.
    library::RecordDigest loadedRecord;
    // True while the task in memory is the one Load took (edited or not); New ends that.
    bool loadedTaskInMemory = false;
};

// What the editing tools carry from one command to the next.
struct ToolState {
    int16_t selectedFrame = 0;           // frame the frame tools act on
    int16_t selectedPicture = 0;         // picture the picture tools act on
    int16_t selectedText = 0;            // line the text tools act on
    int16_t penColour = 12;              // colour of the Space keys while nudging; New keeps it
    int16_t stepSize = STEP_SIZE_START;  // pixels one nudge moves: 1, 2, 4, ... 64
    char pictureFileName[PICTURE_NAME_SIZE] = {};  // the name typed last at the prompt
    editor::task::OutlineStyle outline;
};

struct Editor {
    editor::shell::Ui ui;
    // The task in memory; entries past each count are unused. Its mode and palette are
    // those it was read with until Save takes the screen's.
    library::Task task;
    // True: nothing in the task would be lost; false: changes not stored in a library.
    // Every change an editing tool makes clears it.
    bool taskSaved = true;
    // Driver and mode handed to the graphics system, always set together: (3, 0) EGA
    // 640 x 200, (3, 1) EGA 640 x 350, (9, 2) VGA 640 x 480. The mode is also the display
    // mode index of the text metrics.
    int16_t graphDriver = platform::gfx::EGA;
    int16_t graphMode = platform::gfx::MODE_EGA_350;
    LibraryState library;
    ToolState tools;
};

}  // namespace editor::task
