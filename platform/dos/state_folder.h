#pragma once
// The user's own folder for what a program must keep when the folder it works in
// cannot take it: $XDG_STATE_HOME/quiz, else ~/.local/state/quiz, as the XDG base
// directory rules name it. A host path, which a DOS path starting with "/" names as it
// is. Leaves out what is kept there: the programs choose their files.
#include <cstdint>

namespace platform::dos {

// Writes the folder's path, ending in '/', to out; with make, the folders are made (for
// this user alone) where they are missing. False when there is no such path (neither
// variable holds an absolute one), with make when it cannot be made, or when it does
// not fit in outSize bytes.
bool userStateFolder(char* out, uint32_t outSize, bool make);

}  // namespace platform::dos
