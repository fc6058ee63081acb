/*
 * Turns a journal record into bytes and back, trusting no byte on the way in. Encoding walks a
 * cursor through the fields in a fixed order and closes with a CRC; decoding reads the same order,
 * so a field added or moved on one side must change on the other and in journalBytes. Decoding
 * first settles length and CRC, then passes the filled record to the sound... checks, which rely
 * on running in their written order. The file-level decoder runs this twice and picks one record.
 */
#include "library/journal_format.h"

#include <zlib.h>

#include <algorithm>
#include <bitset>
#include <cstring>

#include "library/bytes.h"

namespace library {

namespace {

// Four separate characters rather than a string, so sizeof is 4 and no terminator reaches the
// file.
constexpr char MAGIC[4] = {'Q', 'Z', 'J', 'N'};
constexpr uint16_t VERSION = 2;
constexpr int16_t SECONDS_MAX = 999;  // a cell's seconds
constexpr uint8_t FRAMES_MAX = 16;
constexpr uint16_t YEAR_MIN = 1980;  // the years of a DOS date
constexpr uint16_t YEAR_MAX = 2107;

uint32_t crcOf(const uint8_t* bytes, uint32_t size) {
    return static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), bytes, size));
}

// A cursor over the caller's buffer. It checks no bounds, so the room must be there before the
// first write.
struct Writer {
    uint8_t* at;
    void word(int32_t value) {
        putWord(at, static_cast<uint16_t>(value));
        at += 2;
    }
    void longWord(uint32_t value) {
        putLong(at, value);
        at += 4;
    }
    void byte(uint8_t value) { *at++ = value; }
    void bytes(const void* from, uint32_t count) {
        std::memcpy(at, from, count);
        at += count;
    }
};

// The mirror of Writer, equally without bounds checks: decodeJournal compares the size before it
// reads on.
struct Reader {
    const uint8_t* at;
    // Signed on purpose: stored 0xFFFF comes back as -1, which the range checks with a low end of
    // 0 or 1 then refuse.
    int16_t word() {
        const auto value = static_cast<int16_t>(getWord(at));
        at += 2;
        return value;
    }
    uint32_t longWord() {
        const uint32_t value = getLong(at);
        at += 4;
        return value;
    }
    uint8_t byte() { return *at++; }
    void bytes(void* to, uint32_t count) {
        std::memcpy(to, at, count);
        at += count;
    }
};

bool within(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// A name as the line inputs and the roster give it: terminated, no control byte, and
// zeros after its end, as the encoder writes them.
bool soundName(const char (&name)[STUDENT_NAME_MAX + 1]) {
    const char* end = static_cast<const char*>(std::memchr(name, '\0', sizeof name));
    if (end == nullptr) return false;
    // The cast keeps bytes from 0x80 up acceptable where char is signed; without it they would
    // compare as negative and fail. An empty name passes.
    for (const char* c = name; c != end; ++c)
        if (static_cast<uint8_t>(*c) < ' ' || *c == '\x7F') return false;
    for (const char* c = end; c != name + sizeof name; ++c)
        if (*c != '\0') return false;
    return true;
}

bool soundAnswer(const ChoiceEntry& entry) {
    return within(entry.seconds, 0, SECONDS_MAX) &&
           (entry.outcome == OUTCOME_CORRECT || entry.outcome == OUTCOME_TIMEOUT ||
            entry.outcome < FRAMES_MAX);
}

// Distinct tasks of the library; answers sound, their seconds within those used;
// unanswered positions blank.
bool soundEntries(const JournalRecord& record) {
    std::bitset<MAX_TASKS> taken;
    int32_t seconds = 0;
    for (int p = 0; p < record.manyTask; ++p) {
        const ChoiceEntry& entry = record.entries[p];
        // The range test must come first, since taskIndex then indexes the bitset. soundSetting
        // has already held taskCount to MAX_TASKS.
        if (!within(entry.taskIndex, 0, record.library.taskCount - 1) || taken[entry.taskIndex])
            return false;
        taken[entry.taskIndex] = true;
        const bool answered = p < record.answered;
        if (answered ? !soundAnswer(entry) : entry.seconds != 0 || entry.outcome != 0) return false;
        if (answered) seconds += entry.seconds;
    }
    // Answers of 30 and 45 seconds need usedSeconds of at least 75; more is accepted, less is not.
    return seconds <= record.usedSeconds;
}

bool soundSetting(const JournalRecord& r) {
    return within(r.library.taskCount, 1, MAX_TASKS) &&
           within(r.manyTask, 1, r.library.taskCount) && within(r.totalTime, 1, TIME_MAX) &&
           within(r.taskTime, 1, r.totalTime);
}

// The task on the screen has not used up its time, nor the total's.
bool soundTaskSeconds(const JournalRecord& r) {
    // With every position answered there is no task on the screen, so no seconds can be running.
    if (r.answered == r.manyTask) return r.taskSeconds == 0;
    // With totalTime 100, taskTime 30 and usedSeconds 80, taskSeconds may be 0 to 19: 80 + 20
    // would reach the total. A record with the total used up and tasks still unanswered is
    // refused.
    return within(r.taskSeconds, 0, r.taskTime - 1) && r.usedSeconds + r.taskSeconds < r.totalTime;
}

// The order matters: soundSetting and the range of answered come before soundEntries, which loops
// over manyTask and indexes by task.
bool soundRecord(const JournalRecord& r) {
    return soundSetting(r) && within(r.student.personalNumber, 1, PERSONAL_NUMBER_MAX) &&
           soundName(r.student.studentName) &&
           within(static_cast<int32_t>(r.student.rosterEntry), 0,
                  static_cast<int32_t>(RosterEntry::TYPED)) &&
           within(r.date.year, YEAR_MIN, YEAR_MAX) && within(r.date.month, 1, 12) &&
           within(r.date.day, 1, 31) && within(r.usedSeconds, 0, r.totalTime) &&
           within(r.answered, 0, r.manyTask) && soundTaskSeconds(r) && soundEntries(r);
}

// A WAITING record: the fields after the configuration are zeros, as written.
bool soundWaiting(const JournalRecord& r, const uint8_t* rest, const uint8_t* end) {
    return soundSetting(r) && std::all_of(rest, end, [](uint8_t byte) { return byte == 0; });
}

}  // namespace

// Checks nothing itself: out needs journalBytes(record.manyTask) bytes, and manyTask must not
// exceed MAX_TASKS.
uint32_t encodeJournal(const JournalRecord& record, uint8_t* out) {
    Writer w{out};
    w.bytes(MAGIC, sizeof MAGIC);
    w.word(VERSION);
    w.longWord(record.sequence);
    w.byte(static_cast<uint8_t>(record.state));
    w.longWord(record.library.length);
    w.longWord(record.library.directoryCrc);
    w.word(record.library.taskCount);
    w.word(record.manyTask);
    w.word(record.totalTime);
    w.word(record.taskTime);
    if (record.state == JournalState::WAITING) {
        // The fields so far take 27 bytes; the rest up to the CRC is zeroed, so a WAITING record
        // is as long as a TESTING one with the same manyTask.
        const uint32_t rest =
            journalBytes(record.manyTask) - JOURNAL_CRC_BYTES - static_cast<uint32_t>(w.at - out);
        std::memset(w.at, 0, rest);
        w.at += rest;
        const auto size = static_cast<uint32_t>(w.at - out);
        w.longWord(crcOf(out, size));
        return size + JOURNAL_CRC_BYTES;
    }
    w.word(record.student.personalNumber);
    // Copying only up to the terminator into a zeroed array keeps stale bytes behind the name out
    // of the file; soundName would refuse them on reading.
    char name[sizeof record.student.studentName] = {};
    std::memcpy(name, record.student.studentName,
                strnlen(record.student.studentName, sizeof name - 1));
    w.bytes(name, sizeof name);
    w.byte(static_cast<uint8_t>(record.student.rosterEntry));
    w.word(record.date.year);
    w.byte(record.date.month);
    w.byte(record.date.day);
    w.word(record.usedSeconds);
    w.word(record.answered);
    w.word(record.taskSeconds);
    w.longWord(record.randomState);
    for (int p = 0; p < record.manyTask; ++p) {
        const ChoiceEntry& entry = record.entries[p];
        const bool answered = p < record.answered;
        w.word(entry.taskIndex);
        // Seconds and outcome of an unanswered position are written as zeros whatever the record
        // holds, because soundEntries demands it.
        w.word(answered ? entry.seconds : 0);
        w.byte(answered ? entry.outcome : 0);
    }
    const auto size = static_cast<uint32_t>(w.at - out);
    w.longWord(crcOf(out, size));
    return size + JOURNAL_CRC_BYTES;
}

// Fields are stored as they are read, so after false the record may be partly overwritten and must
// not be used.
bool decodeJournal(const uint8_t* bytes, uint32_t size, JournalRecord* record) {
    if (size < journalBytes(1) || size > JOURNAL_MAX_BYTES ||
        std::memcmp(bytes, MAGIC, sizeof MAGIC) != 0)
        return false;
    Reader r{bytes + sizeof MAGIC};
    if (static_cast<uint16_t>(r.word()) != VERSION) return false;
    JournalRecord& j = *record;
    j.sequence = r.longWord();
    j.state = static_cast<JournalState>(r.byte());
    j.library.length = r.longWord();
    j.library.directoryCrc = r.longWord();
    j.library.taskCount = r.word();
    j.manyTask = r.word();
    // manyTask is still unproven here, so it is bounded before journalBytes uses it. The exact
    // size match then guarantees that the entry loop stays inside the buffer.
    if (!within(j.manyTask, 1, MAX_TASKS) || size != journalBytes(j.manyTask) ||
        getLong(bytes + size - JOURNAL_CRC_BYTES) != crcOf(bytes, size - JOURNAL_CRC_BYTES))
        return false;
    j.totalTime = r.word();
    j.taskTime = r.word();
    // Only the fields reset here are cleared; date, randomState and entries keep what the caller's
    // record held.
    if (j.state == JournalState::WAITING) {
        j.student = {};
        j.answered = 0;
        j.taskSeconds = 0;
        j.usedSeconds = 0;
        return soundWaiting(j, r.at, bytes + size - JOURNAL_CRC_BYTES);
    }
    if (j.state != JournalState::TESTING) return false;
    j.student.personalNumber = r.word();
    r.bytes(j.student.studentName, sizeof j.student.studentName);
    j.student.rosterEntry = static_cast<RosterEntry>(r.byte());
    j.date = {};
    j.date.year = static_cast<uint16_t>(r.word());
    j.date.month = r.byte();
    j.date.day = r.byte();
    j.usedSeconds = r.word();
    j.answered = r.word();
    j.taskSeconds = r.word();
    j.randomState = r.longWord();
    for (int p = 0; p < j.manyTask; ++p) {
        j.entries[p].taskIndex = r.word();
        j.entries[p].seconds = r.word();
        j.entries[p].outcome = r.byte();
    }
    return soundRecord(j);
}

// A size of 0 passes the even test, but both halves then fail decodeJournal's length check before
// a byte is read.
bool decodeJournalFile(const uint8_t* bytes, uint32_t size, JournalRecord* record) {
    if (size % 2 != 0) return false;
    const uint32_t half = size / 2;
    JournalRecord second;
    const bool firstWhole = decodeJournal(bytes, half, record);
    const bool secondWhole = decodeJournal(bytes + half, half, &second);
    // firstWhole is tested before the sequences, as a failed first decode may have left a sequence
    // in record. With whole records 7 and 8 the second wins; on equal numbers the first stays.
    if (secondWhole && (!firstWhole || second.sequence > record->sequence)) *record = second;
    return firstWhole || secondWhole;
}

}  // namespace library
