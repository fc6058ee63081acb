// The answer journal as the runner finds it at start-up: any file is either refused
// (kept as NAME.bad) or holds a record this runner could have written, which then
// restores a test in bounds and is offered with the question. The input's first byte
// says how: bit 0 puts the harness library's stamp and a right CRC into each half of
// the rest (so that inputs reach the matching and the question), bit 1 answers Enter,
// else Esc.
#include <unistd.h>
#include <zlib.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_machine.h"
#include "library/bytes.h"
#include "library/library_file.h"
#include "platform/bios/keyboard.h"
#include "platform/dos/machine_name.h"
#include "platform/gfx/graphics.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/journal.h"
#include "runner/resume.h"
#include "runner/startup.h"
#include "runner/task_library.h"

namespace {

constexpr uint32_t STAMP_AT = 11;  // the library's length, directory CRC and task count

runner::Runner run;  // the runner's record, made anew for each input
library::JournalRecord decoded;
uint8_t encoded[library::JOURNAL_MAX_BYTES];

// Four tasks of one frame; QUIZCONF puts three of them.
void writeClassroom() {
    int driver = platform::gfx::EGA;
    int mode = platform::gfx::MODE_EGA_350;
    platform::gfx::open(&driver, &mode, "");
    library::Task task;
    task.frameCount = 1;
    task.frames[0] = {100, 40, 100, 100, 0};
    for (int i = 0; i < 4; ++i) {
        const int appended = library::appendTask("lib.qzl", task);
        assert(appended == 0 && "the harness's library cannot be written");
    }
    platform::gfx::close();
    static const uint8_t CONFIG[] =
        "Libname lib.qzl\r\nManyTask 3\r\nTotalTime 300\r\nTaskTime 60\r\nOutput fuzz.res\r\n";
    fuzz::writeInput("QUIZCONF", CONFIG, sizeof CONFIG - 1);
}

void startRunner() {
    char program[] = "/nowhere/quizrun";
    char* argv[] = {program, nullptr};
    const bool started = runner::openConfigAndLibrary(run, 1, argv) == 0 &&
                         runner::allocChoiceTable(run.choice, run.config.manyTask);
    assert(started && "the harness's classroom does not start");
}

// The harness library's stamp and a right CRC in the record of size bytes at record.
void stampRecord(uint8_t* record, uint32_t size) {
    if (size < library::journalBytes(1)) return;
    const library::LibraryStamp stamp = runner::libraryStamp(run);
    library::putLong(record + STAMP_AT, stamp.length);
    library::putLong(record + STAMP_AT + 4, stamp.directoryCrc);
    library::putWord(record + STAMP_AT + 8, static_cast<uint16_t>(stamp.taskCount));
    const uint32_t body = size - library::JOURNAL_CRC_BYTES;
    library::putLong(record + body, static_cast<uint32_t>(crc32(0, record, body)));
}

std::vector<uint8_t> journalOf(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data + 1, data + size);
    if ((data[0] & 1) == 0 || bytes.size() % 2 != 0) return bytes;
    const auto half = static_cast<uint32_t>(bytes.size() / 2);
    stampRecord(bytes.data(), half);
    stampRecord(bytes.data() + half, half);
    return bytes;
}

// A record the decoder takes is one the encoder writes, byte for byte: one of the
// file's two halves.
void checkDecoding(const std::vector<uint8_t>& bytes) {
    const auto size = static_cast<uint32_t>(bytes.size());
    if (!library::decodeJournalFile(bytes.data(), size, &decoded)) return;
    const uint32_t written = library::encodeJournal(decoded, encoded);
    assert(written == size / 2 &&
           (std::memcmp(encoded, bytes.data(), written) == 0 ||
            std::memcmp(encoded, bytes.data() + written, written) == 0) &&
           "a record the decoder took is not what the encoder writes");
}

// The name the runner gives its journal, and the name of a journal kept as bad.
std::string journalName(const char* suffix) {
    char machine[64];
    platform::dos::machineName(machine, sizeof machine);
    return std::string("quizrun-") + machine + ".jnl" + suffix;
}

// The test a resumed journal restores.
void checkResumed(int position) {
    assert(position >= 0 && position <= run.config.manyTask && "resumed past the tasks");
    assert(run.test.usedSeconds >= 0 && run.test.usedSeconds <= run.config.totalTime &&
           run.test.correctCount <= position && "the resumed counts are out of bounds");
    for (int p = 0; p < run.config.manyTask; ++p) {
        const int16_t task = runner::choiceEntry(run.choice, p).taskIndex;
        assert(task >= 0 && task < run.library.directory.taskCount &&
               "a resumed task is not in the library");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startOnce();
    writeClassroom();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::resetForInput();
    unlink(journalName(".bad").c_str());
    run = {};
    startRunner();
    const std::vector<uint8_t> bytes = journalOf(data, size);
    checkDecoding(bytes);
    const std::string name = journalName("");
    fuzz::writeInput(name.c_str(), bytes.data(), bytes.size());
    fuzz::typeKeys({(data[0] & 2) != 0 ? platform::bios::KEY_ENTER : platform::bios::KEY_ESC});
    const int position = runner::offerResume(run);
    if (position >= 0) checkResumed(position);
    runner::releaseJournal(run);
    if (position >= 0) {
        unlink(name.c_str());
        return 0;
    }
    assert(access(name.c_str(), F_OK) != 0 && "a journal not resumed was left in place");
    return 0;
}
