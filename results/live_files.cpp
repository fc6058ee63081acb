/*
 * Each try opens the file afresh and reads it to the end, at most five times with no pause
 * between. An error in opening or reading ends the tries at once; only content that is not yet
 * whole is read again.
 */
#include "results/live_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace results {

namespace {

constexpr int READS_AT_MOST = 5;

int readWhole(const std::string& path, std::string* bytes) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return errno;
    bytes->clear();
    char chunk[1 << 16];
    ssize_t got = 0;
    while ((got = read(file, chunk, sizeof chunk)) > 0) bytes->append(chunk, size_t(got));
    const int error = got < 0 ? errno : 0;
    close(file);
    return error;
}

}  // namespace

int readSteadily(const std::string& path, std::string* bytes) {
    std::string again;
    int error = readWhole(path, bytes);
    // One read came before the loop, so five reads allow four comparisons. With contents A, B, B
    // the first comparison fails, the swap makes B the one to compare with, and the second
    // succeeds.
    for (int read = 1; error == 0 && read < READS_AT_MOST; ++read) {
        error = readWhole(path, &again);
        if (error == 0 && again == *bytes) return 0;
        bytes->swap(again);
    }
    return error != 0 ? error : EAGAIN;
}

bool readJournal(const std::string& path, library::JournalRecord* record) {
    std::string bytes;
    for (int read = 0; read < READS_AT_MOST; ++read) {
        if (readWhole(path, &bytes) != 0) return false;
        if (bytes.size() <= 2 * library::JOURNAL_MAX_BYTES &&
            library::decodeJournalFile(reinterpret_cast<const uint8_t*>(bytes.data()),
                                       uint32_t(bytes.size()), record))
            return true;
    }
    return false;
}

}  // namespace results
