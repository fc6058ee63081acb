#pragma once
// The one task the editor works on, and the editor state beside it that no library
// stores: the selections of the tools, the pen colour, whether the task has unsaved
// changes, and the graphics driver and mode. Pictures and line texts are memory blocks
// owned by their items; the display mode and palette are the graphics system's own.
#include <cstdint>

#include "library/task.h"

namespace model {

// The task in memory; entries past each count are unused.
extern library::Task task;

extern int16_t selectedFrame;    // frame the frame tools act on
extern int16_t selectedPicture;  // picture the picture tools act on
extern int16_t selectedText;     // line the text tools act on
extern int16_t penColour;        // colour of the Space keys while nudging; New keeps it
// 1: nothing in the task would be lost; 0: changes not stored in a library. Every
// change an editing tool makes sets it to 0.
extern uint16_t taskSaved;
// Driver and mode handed to the graphics system, always set together: (3, 0) EGA
// 640 x 200, (3, 1) EGA 640 x 350, (9, 2) VGA 640 x 480. The mode is also the display
// mode index of the text metrics.
extern int16_t graphDriver;
extern int16_t graphMode;

// Sets graphDriver and graphMode for display mode 0-2 and opens the graphics system in
// them: screen cleared, palette and drawing settings reset. False when it refuses.
bool openDisplayMode(int16_t mode);

// Puts the task's mode and palette on the screen, as a record read gives them (mode
// 0-2): the graphics system opened in the mode, the text metrics and the menus laid
// out for it, then the palette.
void showTaskDisplay();
// Copies the screen's mode and palette into the task, as Save stores them.
void takeScreenDisplay();
// Releases the blocks of all pictures and lines in use; the counts stay as they are.
void freeTaskBlocks();
// Puts every picture in use that is not hidden on the screen, in array order.
void drawPictures();
// Draws one line in the text style selected at the time.
void drawTextLine(const library::TextLine& line);
// Pictures, then the lines in the BIOS font; ends with the menu font selected. Neither
// clears the screen nor draws frames.
void redrawTask();
// Empties the task (blocks released, counts, selections and correct frame 0) and opens
// the graphics system again in graphDriver and graphMode: screen cleared, palette and
// drawing settings back to their defaults.
void resetTask();

}  // namespace model
