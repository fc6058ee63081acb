#pragma once
// A task record checked in its library file through DOS without reading its image data
// (record_skim.h's check, the image bytes passed over by moving the file position).
#include "library/directory.h"
#include "library/record_layout.h"

namespace library {

// skimRecord on the record at location of the open library file. Leaves the file position
// after the record when it was sound, so that the next one is read on from there, and
// the DOS files' read-ahead keeps serving.
int skimRecord(int handle, const TaskLocation& location, RecordOutline* outline);

}  // namespace library
