#pragma once
// Whole files on the host: read into memory with a size limit, and written so that a
// failure never leaves a half-written file under the name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace imaging {

enum class Read : uint8_t { OK, FAILED, TOO_LARGE };

// Reads the file; FAILED leaves the system's reason in *reason.
Read readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                   std::string* reason);
// Writes a new file beside the old one and renames it over; false with the reason.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason);

}  // namespace imaging
