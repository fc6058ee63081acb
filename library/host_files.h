#pragma once
// Whole files on the host, for the programs without the emulated PC: read into memory
// with a size limit, and written anew in place of the old file so that whatever fails
// and whenever the power goes the file is the old one or the new one, whole: the new
// copy is made beside it (with the old file's permissions), committed to the disk,
// renamed over it, and the folder committed so that the rename lasts. A name that is a
// link replaces the file it leads to.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace library {

enum class Read : uint8_t { OK, FAILED, TOO_LARGE };

// Reads the file; FAILED leaves the system's reason in *reason.
Read readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                   std::string* reason);
enum class Written : uint8_t {
    DONE,         // the new file is in place and on the disk
    UNCONFIRMED,  // in place, but the disk did not confirm the folder
    NOT_DONE,     // the old file (or none) is as it was; *reason says why
};

Written replaceWholeFile(const std::string& path, const std::string& bytes, std::string* reason);
// The same, for callers that only need to know whether the file is in place.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason);
// Whether two names are one file: by any path, hard link or symbolic link (its device
// and inode), or, when neither exists yet, by its resolved path.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace library
