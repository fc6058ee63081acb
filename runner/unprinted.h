#pragma once
// Results that could not go where they were meant to (a results file that cannot be
// written, a print job that failed) are kept in unprinted.res in the runner's current
// folder, CP866 blocks with their end marker like any results file.
#include <cstdint>

namespace runner {

constexpr const char* UNPRINTED_FILE = "unprinted.res";

// Appends the block (ending with its Ctrl-Z) to unprinted.res. True when it is kept
// there (the farewell then says so with sayKeptUnprinted); otherwise the screen says
// that the result is written nowhere, naming meantFor, and waits for a key.
bool keepUnprinted(const char* block, uint32_t size, const char* meantFor);

// The farewell's line for a block kept in unprinted.res.
void sayKeptUnprinted();

}  // namespace runner
