#pragma once
// The switch between the console's text mode and a task's graphics mode.
namespace runner {

struct GraphicsMode {
    bool opened = false;  // graphics was opened once in this run
};

// Opens graphics in the EGA mode given (closing it first when it was open); 0, or -1
// after the graphics system's message on the console.
int openTaskGraphics(GraphicsMode& graphics, int mode);

// Back to the text mode that was in force before graphics was opened.
void leaveGraphics(const GraphicsMode& graphics);

}  // namespace runner
