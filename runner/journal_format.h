#pragma once
// The answer journal's bytes: everything needed to resume a student's test after a
// crash (who, which tasks in which order, the answers so far, the seconds used, the
// day, the random generator) and what it must still match (the library and the
// configuration). Little-endian fields, ended by a CRC-32 of all bytes before it.
// Leaves out the file itself (journal.h) and the matching (resume.h).
#include <cstdint>

#include "library/directory.h"
#include "platform/dos/datetime.h"
#include "runner/choice_entry.h"
#include "runner/roster.h"

namespace runner {

// What a library was when the test began.
struct LibraryStamp {
    uint32_t length = 0;
    uint32_t directoryCrc = 0;  // CRC-32 of the directory's N + 1 entries
    int16_t taskCount = 0;
    bool operator==(const LibraryStamp&) const = default;
};

struct JournalRecord {
    LibraryStamp library;
    int16_t manyTask = 0;
    int16_t totalTime = 0;
    int16_t taskTime = 0;
    Student student;
    platform::dos::Date date = {};  // the day the test began (the weekday is not kept)
    int16_t usedSeconds = 0;
    int16_t answered = 0;  // positions 0 to answered - 1 have their seconds and outcome
    uint32_t randomState = 0;
    ChoiceEntry entries[library::MAX_TASKS] = {};  // manyTask of them
};

constexpr uint32_t JOURNAL_FIXED_BYTES = 75;
constexpr uint32_t JOURNAL_CRC_BYTES = 4;
constexpr uint32_t journalBytes(int manyTask) {
    return JOURNAL_FIXED_BYTES + uint32_t{sizeof(ChoiceEntry)} * uint32_t(manyTask) +
           JOURNAL_CRC_BYTES;
}
constexpr uint32_t JOURNAL_MAX_BYTES = journalBytes(library::MAX_TASKS);

// Writes the record's bytes into out (journalBytes(record.manyTask) of them); returns
// their count. Unanswered positions keep only their task.
uint32_t encodeJournal(const JournalRecord& record, uint8_t* out);
// Reads a journal's bytes into record; false for anything that is not one whole
// journal this runner wrote: a wrong length, CRC or version, or any field out of its
// range (numbers, name, day, tasks twice or beyond the library, answers, seconds).
bool decodeJournal(const uint8_t* bytes, uint32_t size, JournalRecord* record);

}  // namespace runner
