#pragma once
// How the library's operations reach the editor: their messages in the editor's
// message boxes.
namespace libcmd {

void installLibraryHandlers();

}  // namespace libcmd
