#pragma once
// A task library read whole from the host, its tasks the records they are, and the bytes
// of a library made from a list of records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/directory_view.h"
#include "library/record_view.h"

namespace quizlib {

struct LibraryImage {
    std::vector<uint8_t> bytes;
    library::TaskDirectory directory;
};

enum class Opened : uint8_t {
    OK,
    MISSING,        // no such file
    CANNOT_READ,    // reason says why
    NOT_A_LIBRARY,  // not of the library format, or its directory is not sound
};

// A file of 0 bytes is an empty library.
Opened readLibrary(const std::string& path, LibraryImage* image, std::string* reason);
// Record k of a library that readLibrary took (empty when its entries are not sound).
std::string_view recordAt(const LibraryImage& image, int k);
// Record k walked into view; false when its entries or its record are not sound.
bool viewRecordAt(const LibraryImage& image, int k, library::RecordView* view);
std::vector<std::string_view> recordsOf(const LibraryImage& image);
// The library holding the records in order: the format word, N, the records, the directory.
std::string libraryOf(const std::vector<std::string_view>& records);

}  // namespace quizlib
