#pragma once
// A task record checked in its library file without reading its image data: the header,
// each picture's entry and image header, the frames and the text lines are read, the
// image bytes passed over, so the check of a large library reads a little of each task.
#include "library/directory.h"
#include "library/record_layout.h"

namespace library {

// Checks the record at location of the open library file as viewRecord checks a record
// held whole in memory, and takes the one viewRecord takes; outline gets its header and
// frames. 0, or -1 when viewRecord would refuse it or it cannot be read. Leaves the file
// position after the record when it was sound, so that the next one is read on from there.
int skimRecord(int handle, const TaskLocation& location, RecordOutline* outline);

}  // namespace library
