#pragma once
// The PC's name on the network (function 0x5E00), from the host's name.
#include <cstdint>

namespace platform::dos {

// The host's name up to its first dot, at most size - 1 characters, each one other than
// a Latin letter, a digit, '-' or '_' written '_'; "PC" when the host gives none.
void machineName(char* out, uint32_t size);
// From now on the name is this one (for tests: PCs of a classroom on one host), written
// by the same rule; at most 63 characters are kept.
void setMachineName(const char* name);

}  // namespace platform::dos
