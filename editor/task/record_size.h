#pragma once
// How large the task in memory is as a library record, and the limit the runner puts
// on it: it reads a task as one block whose length is a 16-bit difference, so a record
// of 64 KiB or more can never be shown.
#include <cstdint>

#include "editor/task/editor.h"
#include "library/task.h"

namespace editor::task {

constexpr uint32_t RECORD_LIMIT_BYTES = 65535;  // the largest record the runner can read
constexpr uint32_t RECORD_WARN_BYTES = 61440;   // from here on the picture tools warn

// The bytes writeTask would write for task.
uint32_t recordBytes(const library::Task& task);
// When the task in memory is over the limit: says so (crop or remove a picture) and
// returns true.
bool refuseOversizedTask(editor::task::Editor& editor);
// After a picture command: says how large the task is when it is near or over the limit.
void warnOfTaskSize(editor::task::Editor& editor);

}  // namespace editor::task
