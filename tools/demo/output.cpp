/*
 * Writes one buffer in binary mode; closing comes first, so a short write still releases the file.
 */
#include "tools/demo/output.h"

#include <cstdio>

namespace tools::demo {

int writeFile(const char* path, const void* bytes, size_t count) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return -1;
    size_t written = std::fwrite(bytes, 1, count, file);
    return std::fclose(file) == 0 && written == count ? 0 : -1;
}

}  // namespace tools::demo
