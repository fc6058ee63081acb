#pragma once
// Outputs are written whole or not at all: into a new file beside the target, which
// then takes the target's name, so an old report survives a failed write. An existing
// file keeps its mode, one the user may not write is refused, and a symbolic link to a
// file is replaced by the file (its target is left alone); a device or a pipe, such as
// /dev/stdout, is written into.
#include <functional>
#include <string>
#include <string_view>

namespace results {

// Makes a new empty file beside path, lets write fill it by its name (write returns 0
// or an errno), and renames it to path when write succeeded, else removes it. 0, or
// the errno of the failure (EACCES for a file the user may not write).
int writeBeside(const std::string& path, const std::function<int(const std::string&)>& write);
// writeBeside with the bytes.
int writeOutputFile(const std::string& path, std::string_view bytes);

}  // namespace results
