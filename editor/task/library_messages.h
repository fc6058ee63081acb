#pragma once
// The File menu's message boxes, each a list of CP866 lines ended by a null pointer.
namespace editor::task {

extern const char* const FILE_MISSING[];
extern const char* const EMPTY_LIBRARY[];
extern const char* const NOTHING_LOADED[];
extern const char* const CANNOT_DELETE[];     // Delete cannot write the library
extern const char* const CANNOT_REPLACE[];    // Save's replace cannot write it
extern const char* const NO_CORRECT_FRAME[];  // Save of frames none of which is correct
extern const char* const NO_ANSWER_FRAME[];   // Save of a task without frames: Enter saves

}  // namespace editor::task
