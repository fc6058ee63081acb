#pragma once
// Host files the demo maker writes into the demo folder, byte for byte.
#include <cstddef>

namespace tools::demo {

// Writes the bytes to a host file, replacing it; 0 or -1.
int writeFile(const char* path, const void* bytes, size_t count);

}  // namespace tools::demo
