#pragma once
// Library files made for the benchmarks in a temporary folder at set-up (the working
// folder of the DOS files), never kept: records of one picture each, the directory
// written after them.
#include <cstdint>
#include <string>

namespace bench_library {

// Makes the folder current once; returns its host path.
const std::string& benchFolder();
// Writes a library of taskCount records, each with an image block of imageBytes
// (rounded to whole rows) and frames answer frames side by side (at most 4); returns
// the file length.
uint64_t makeLibrary(const char* name, int taskCount, uint32_t imageBytes, int frames = 0);
void copyFile(const char* from, const char* to);
// Puts the file's bytes on the disk, so that its write-back does not run into what is
// measured next.
void syncFile(const char* name);

}  // namespace bench_library
