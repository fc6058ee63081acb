#pragma once
// The student's choice table (one entry per task position, taken once for the whole
// run), the random draw of distinct usable tasks, and loading one task as one memory
// block, with the prompt that offers other tasks when memory is short.
#include <cstdint>

#include "platform/memory/blocks.h"
#include "runner/choice_entry.h"
#include "runner/runner.h"

namespace runner {

// Takes the table of manyTask entries; false when memory is short.
bool allocChoiceTable(Choice& choice, int16_t manyTask);
ChoiceEntry& choiceEntry(const Choice& choice, int position);

// Seeds the generator once per run (and with a journal's state on resuming); draws 0
// to 32767; its state now.
void seedRandom(Choice& choice, uint32_t seed);
int drawRandom(Choice& choice);
uint32_t randomState(const Choice& choice);

// Draws taskIndex for the positions from first to the table's end, each a usable task
// of the library not taken by an earlier position.
void chooseTasks(Choice& choice, const TaskLibrary& taskLibrary, int first);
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
LoadedTask loadTask(Runner& run, int position);
// After a failed load: -1 when the test is abandoned (Esc), 0 when new tasks were
// drawn from position on.
int askAnotherVariant(Runner& run, int position);

}  // namespace runner
