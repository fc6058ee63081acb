#pragma once
// Outputs are written whole or not at all: into a new file beside the target, which
// then takes the target's name, so an old report survives a failed write.
#include <string>
#include <string_view>

namespace results {

// 0, or the errno of the failure (the target is then as it was).
int writeOutputFile(const std::string& path, std::string_view bytes);

// For writers that take a file name: a new empty file beside path (its name), or
// empty with errno set.
std::string temporaryBeside(const std::string& path);
// Renames the finished temporary file to path (0), or removes it (the errno).
int putInPlace(const std::string& temporary, const std::string& path);

}  // namespace results
