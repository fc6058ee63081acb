#pragma once
// The student's choice table (one entry per task position, taken once for the whole
// run), the random draw of distinct usable tasks, and loading one task as one memory
// block, with the prompt that offers other tasks when memory is short.
#include <cstdint>

#include "platform/memory/blocks.h"
#include "runner/choice_entry.h"

namespace runner {

// Takes the table of config.manyTask entries; false when memory is short.
bool allocChoiceTable();
ChoiceEntry& choiceEntry(int position);

// Seeds the generator once per run (and with a journal's state on resuming); draws 0
// to 32767; its state now.
void seedRandom(uint32_t seed);
int drawRandom();
uint32_t randomState();

// Draws taskIndex for the positions from first to manyTask - 1, each a usable task
// not taken by an earlier position.
void chooseTasks(int first);
enum class LoadResult : uint8_t { LOADED, NO_MEMORY, BROKEN };

// A loaded task record; its block belongs to the caller, who releases it.
struct LoadedTask {
    LoadResult result = LoadResult::BROKEN;
    platform::memory::BlockRef block = platform::memory::NO_BLOCK;
    uint32_t size = 0;
};

// The task of position as one block. NO_MEMORY leaves the task's size in the
// position's seconds; BROKEN (the library changed under the run and the record can no
// longer be shown) has printed its message.
LoadedTask loadTask(int position);
// After a failed load: -1 when the test is abandoned (Esc), 0 when new tasks were
// drawn from position on.
int askAnotherVariant(int position);

}  // namespace runner
