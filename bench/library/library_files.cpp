/*
 * Builds synthetic task libraries in a fresh temporary folder, and copies them or flushes them to
 * the disk. makeLibrary enters the folder through benchFolder, builds one record in memory and
 * writes it taskCount times between a 4-byte header and the directory of offsets. The folder
 * becomes the working directory of the whole process, so relative names given to copyFile and
 * syncFile resolve there only once benchFolder or makeLibrary has run.
 */
#include "bench/library/library_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "library/bytes.h"
#include "library/image_block.h"

namespace bench_library {

namespace {

// One record: F frames in a row, C 0, mode 1, a 16-entry palette, one picture, no lines.
std::vector<uint8_t> recordOf(uint32_t imageBytes, int frames) {
    const uint16_t widthMinus1 = 639;
    // A row takes 4 planes of 80 bytes: 64000 bytes give 200 rows, stored as 199, and 60000 give
    // 187, the half row dropped. imageBytes must be at least 320, or the subtraction wraps.
    const auto heightMinus1 = static_cast<uint16_t>(imageBytes / (4 * 80) - 1);
    const uint32_t size = library::imageBlockSize(widthMinus1, heightMinus1);
    std::vector<uint8_t> record(25 + 8 + size + 10 * frames + 2, 0);
    library::putWord(&record[0], static_cast<uint16_t>(frames));
    library::putWord(&record[4], 1);
    record[6] = 16;
    for (int i = 0; i < 16; ++i) record[7 + i] = static_cast<uint8_t>(i);
    library::putWord(&record[23], 1);
    // This field has 16 bits, so the image block must stay under 65536 bytes.
    library::putWord(&record[25 + 6], static_cast<uint16_t>(size));
    library::putWord(&record[33], widthMinus1);
    library::putWord(&record[35], heightMinus1);
    for (uint32_t i = 4; i < size; ++i) record[33 + i] = static_cast<uint8_t>(i * 7);
    for (int k = 0; k < frames; ++k) {
        uint8_t* frame = &record[33 + size + 10 * k];
        library::putWord(frame, 100);                                      // width
        library::putWord(frame + 2, 40);                                   // height
        library::putWord(frame + 4, static_cast<uint16_t>(10 + 150 * k));  // x
        library::putWord(frame + 6, 280);                                  // y
    }
    return record;
}

}  // namespace

const std::string& benchFolder() {
    static const std::string folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "quiz-bench-XXXXXX").string();
        if (mkdtemp(path.data()) == nullptr || chdir(path.c_str()) != 0) std::abort();
        return path;
    }();
    // Taken after the name is made, so that it runs before the name is destroyed at exit
    // (taken while it was made, it found the name gone and left the folder behind).
    static const int removal = std::atexit([] { std::filesystem::remove_all(folder); });
    (void)removal;
    return folder;
}

uint64_t makeLibrary(const char* name, int taskCount, uint32_t imageBytes, int frames) {
    benchFolder();
    const std::vector<uint8_t> record = recordOf(imageBytes, frames);
    std::FILE* file = std::fopen(name, "wb");
    uint8_t header[4] = {0, 0, 0, 0};
    library::putWord(header + 2, static_cast<uint16_t>(taskCount));
    std::fwrite(header, 1, 4, file);
    for (int i = 0; i < taskCount; ++i) std::fwrite(record.data(), 1, record.size(), file);
    uint8_t entry[4];
    // There is one entry more than there are tasks, the last marking where the records end: three
    // records of 100 bytes give 4, 104, 204 and 304.
    for (int i = 0; i <= taskCount; ++i) {
        library::putLong(entry, static_cast<uint32_t>(4 + record.size() * i));
        std::fwrite(entry, 1, 4, file);
    }
    const auto length = static_cast<uint64_t>(std::ftell(file));
    std::fclose(file);
    return length;
}

void copyFile(const char* from, const char* to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void syncFile(const char* name) {
    const int fd = open(name, O_RDONLY);
    // fsync flushes the file's data whichever descriptor wrote it, so a read-only one is enough
    // here.
    if (fd < 0 || fsync(fd) != 0) std::abort();
    close(fd);
}

}  // namespace bench_library
