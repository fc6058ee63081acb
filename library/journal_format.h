#pragma once
// The answer journal's bytes (docs/answer-journal.md): everything needed to resume a
// student's test after a crash (who, which tasks in which order, the answers so far,
// the seconds used and those of the task on the screen, the day, the random generator)
// and what it must still match (the library and the configuration). A record is
// little-endian fields ended by a CRC-32 of all bytes before it; the file holds two
// records of one size, written in turn, and the whole one written last counts. The
// runner keeps the file (runner/journal.h) and matches it (runner/resume.h); quizres
// reads it for the live view.
#include <cstdint>

#include "library/directory.h"
#include "library/student_test.h"

namespace library {

// The day a test began.
struct JournalDate {
    uint16_t year;
    uint8_t month;  // 1-12
    uint8_t day;    // 1-31
};

// What a library was when the test began.
struct LibraryStamp {
    uint32_t length = 0;
    uint32_t directoryCrc = 0;  // CRC-32 of the directory's N + 1 entries
    int16_t taskCount = 0;
    bool operator==(const LibraryStamp&) const = default;
};

// A runner between students keeps its journal with no test in it.
enum class JournalState : uint8_t { WAITING = 0, TESTING = 1 };

struct JournalRecord {
    uint32_t sequence = 0;  // one more in each record written to the file
    JournalState state = JournalState::TESTING;
    LibraryStamp library;
    int16_t manyTask = 0;
    int16_t totalTime = 0;
    int16_t taskTime = 0;
    Student student;
    JournalDate date = {};
    int16_t usedSeconds = 0;
    int16_t answered = 0;     // positions 0 to answered - 1 have their seconds and outcome
    int16_t taskSeconds = 0;  // seconds position answered has been on the screen so far
    uint32_t randomState = 0;
    ChoiceEntry entries[MAX_TASKS] = {};  // manyTask of them
};

constexpr uint32_t JOURNAL_FIXED_BYTES = 82;
constexpr uint32_t JOURNAL_CRC_BYTES = 4;
constexpr uint32_t journalBytes(int manyTask) {
    return JOURNAL_FIXED_BYTES + uint32_t{sizeof(ChoiceEntry)} * uint32_t(manyTask) +
           JOURNAL_CRC_BYTES;
}
constexpr uint32_t JOURNAL_MAX_BYTES = journalBytes(MAX_TASKS);

// Writes the record's bytes into out (journalBytes(record.manyTask) of them); returns
// their count. Unanswered positions keep only their task; a WAITING record only its
// sequence, the library and the configuration.
uint32_t encodeJournal(const JournalRecord& record, uint8_t* out);
// Reads one record's bytes into record; false for anything that is not one whole
// record a runner wrote: a wrong length, CRC or version, or any field out of its
// range (numbers, name, day, tasks twice or beyond the library, answers, seconds).
bool decodeJournal(const uint8_t* bytes, uint32_t size, JournalRecord* record);

// A journal file's bytes: two records of one size. The whole one of the higher sequence
// goes to record; false when neither is whole (a damaged file: one torn write leaves
// the other record whole).
bool decodeJournalFile(const uint8_t* bytes, uint32_t size, JournalRecord* record);

}  // namespace library
