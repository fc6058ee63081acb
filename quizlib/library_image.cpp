/*
 * Reads a library file whole into memory, gives its records back as views into that memory, and
 * builds the bytes of a new library from a list of records. readLibrary has to succeed first: the
 * other readers rely on the bytes and the directory it leaves in the image. Views from recordAt
 * and recordsOf can be handed to libraryOf, which copies them, but they hold no bytes of their
 * own.
 */
#include "quizlib/library_image.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "library/bytes.h"
#include "library/host_files.h"

namespace quizlib {

namespace {

// Offsets in the directory and the size given to viewLibrary are 32 bits wide, so with this limit
// the casts below lose nothing.
constexpr size_t MAX_LIBRARY_BYTES = std::numeric_limits<uint32_t>::max();

}  // namespace

Opened readLibrary(const std::string& path, LibraryImage* image, std::string* reason) {
    *image = LibraryImage{};
    const library::Read read =
        library::readWholeFile(path, MAX_LIBRARY_BYTES, &image->bytes, reason);
    if (read == library::Read::TOO_LARGE) return Opened::NOT_A_LIBRARY;
    // errno still belongs to the failed read here; a call put in between could change it and turn
    // a missing file into an unreadable one.
    if (read != library::Read::OK) return errno == ENOENT ? Opened::MISSING : Opened::CANNOT_READ;
    if (image->bytes.empty()) return Opened::OK;
    return library::viewLibrary(image->bytes.data(), uint32_t(image->bytes.size()),
                                &image->directory) == 0
               ? Opened::OK
               : Opened::NOT_A_LIBRARY;
}

// The view points into image.bytes, so it holds only while the image lives and its bytes are not
// changed.
std::string_view recordAt(const LibraryImage& image, int k) {
    library::TaskLocation location;
    if (library::locateTaskIn(image.bytes.data(), image.directory, k, &location) != 0) return {};
    return {reinterpret_cast<const char*>(image.bytes.data()) + location.offset, location.size};
}

bool viewRecordAt(const LibraryImage& image, int k, library::RecordView* view) {
    const std::string_view record = recordAt(image, k);
    return !record.empty() && library::viewRecord(reinterpret_cast<const uint8_t*>(record.data()),
                                                  uint32_t(record.size()), view) == 0;
}

// An unsound entry still gets its place, as an empty view, so index k in the list stays task k.
std::vector<std::string_view> recordsOf(const LibraryImage& image) {
    std::vector<std::string_view> records;
    for (int k = 0; k < image.directory.taskCount; ++k) records.push_back(recordAt(image, k));
    return records;
}

std::string libraryOf(const std::vector<std::string_view>& records) {
    size_t size = library::HEADER_BYTES + library::ENTRY_BYTES * (records.size() + 1);
    for (std::string_view record : records) size += record.size();
    std::string out(size, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(out.data());
    library::putWord(bytes, 0);
    library::putWord(bytes + library::COUNT_OFFSET, static_cast<uint16_t>(records.size()));
    uint32_t at = library::HEADER_BYTES;
    // The directory begins where the last record ends. Records of 10 and 20 bytes get the entries
    // HEADER_BYTES, HEADER_BYTES + 10 and, to close, HEADER_BYTES + 30.
    uint8_t* entry = bytes + size - library::ENTRY_BYTES * (records.size() + 1);
    for (std::string_view record : records) {
        library::putLong(entry, at);
        entry += library::ENTRY_BYTES;
        std::memcpy(bytes + at, record.data(), record.size());
        at += static_cast<uint32_t>(record.size());
    }
    // The extra entry marks the end of the last record, so a size is the difference of two
    // neighbouring entries; with no records it equals HEADER_BYTES.
    library::putLong(entry, at);
    return out;
}

}  // namespace quizlib
