#pragma once
// A task record checked as it is read in order, without its image data in memory: the
// header, each picture's entry and image header, the frames and the text lines are read,
// the image bytes passed over, so the check of a large library reads a little of each
// task. Leaves out where the bytes come from: the source says.
#include <cstdint>

#include "library/record_layout.h"

namespace library {

// A record's bytes in order: read takes the next count bytes, move steps over count bytes
// (back where count is negative) without reading them. Each says whether it could.
struct SkimSource {
    void* context = nullptr;
    bool (*read)(void* context, void* bytes, uint32_t count) = nullptr;
    bool (*move)(void* context, int32_t count) = nullptr;
};

// Checks a record of size bytes from source as viewRecord checks one held whole in
// memory, and takes the one viewRecord takes; outline gets its header and frames. 0, or
// -1 when viewRecord would refuse it or the source fails. The source is left after the
// record when it was sound, so that the next one is read on from there.
int skimRecord(const SkimSource& source, uint32_t size, RecordOutline* outline);

}  // namespace library
