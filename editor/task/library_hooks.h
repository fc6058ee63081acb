#pragma once
// How the library's operations reach the editor: their messages in the editor's
// message boxes, and the display mode of a record read into the editor's driver, mode
// and graphics system.
namespace libcmd {

void installLibraryHandlers();

}  // namespace libcmd
