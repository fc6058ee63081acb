// The journal's bytes: a record comes back as it was written, and a journal with any
// one field out of its range, or with bytes that are not those the CRC covers, is
// refused; of a file's two records the whole one written last counts.
#include "library/journal_format.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "library/bytes.h"
#include "platform/charset/cp866_literal.h"

namespace {

using library::JournalRecord;

// Builds one sound record of a test in progress and sends variants of it through the journal's
// encoder and decoder. Its values agree with each other: three different tasks below the library's
// 4, and 9 used seconds for answers of 4 and 5. Tests alter a fresh copy, encode it with bytesOf
// and hand the bytes to decodes. The encoder adds a CRC for whatever it is given, so a test that
// edits encoded bytes must renew the CRC to reach the checks behind it.
JournalRecord twoOfThreeAnswered() {
    JournalRecord r;
    r.library = {254, 0xCAFE1234, 4};
    r.manyTask = 3;
    r.totalTime = 300;
    r.taskTime = 60;
    r.student.personalNumber = 12;
    std::strcpy(r.student.studentName, "Иванов И. 9Б"_cp866);
    r.student.rosterEntry = library::RosterEntry::ADDED;
    r.date = {2026, 9, 1};
    r.usedSeconds = 9;
    r.answered = 2;
    r.taskSeconds = 35;
    r.sequence = 7;
    r.randomState = 0x89ABCDEF;
    r.entries[0] = {3, 4, library::OUTCOME_CORRECT};
    r.entries[1] = {0, 5, 15};
    r.entries[2] = {1, 0, 0};
    return r;
}

// The buffer starts at the longest journal because the length is known only once encodeJournal has
// written; the second resize cuts off the unused tail.
std::vector<uint8_t> bytesOf(const JournalRecord& r) {
    std::vector<uint8_t> bytes(library::JOURNAL_MAX_BYTES);
    bytes.resize(library::encodeJournal(r, bytes.data()));
    return bytes;
}

bool decodes(const std::vector<uint8_t>& bytes, JournalRecord* out) {
    return library::decodeJournal(bytes.data(), static_cast<uint32_t>(bytes.size()), out);
}

TEST(JournalFormat, ARecordComesBackAsItWasWritten) {
    const JournalRecord written = twoOfThreeAnswered();
    const std::vector<uint8_t> bytes = bytesOf(written);
    // The length follows ManyTask, 3 here, and not the 2 answers given.
    EXPECT_EQ(bytes.size(), library::journalBytes(3));
    JournalRecord read;
    ASSERT_TRUE(decodes(bytes, &read));
    EXPECT_EQ(read.library, written.library);
    EXPECT_EQ(read.student.personalNumber, 12);
    EXPECT_STREQ(read.student.studentName, written.student.studentName);
    EXPECT_EQ(read.student.rosterEntry, library::RosterEntry::ADDED);
    EXPECT_EQ(read.date.year, 2026);
    EXPECT_EQ(read.date.day, 1);
    EXPECT_EQ(read.usedSeconds, 9);
    EXPECT_EQ(read.answered, 2);
    EXPECT_EQ(read.taskSeconds, 35);
    EXPECT_EQ(read.sequence, 7u);
    EXPECT_EQ(read.state, library::JournalState::TESTING);
    EXPECT_EQ(read.randomState, 0x89ABCDEFu);
    // The third position can match only because it was built with zero seconds and outcome; the
    // encoder drops what an unanswered position holds.
    EXPECT_EQ(std::memcmp(read.entries, written.entries, 3 * sizeof(library::ChoiceEntry)), 0);
}

TEST(JournalFormat, UnansweredPositionsKeepOnlyTheirTask) {
    // The table is reused from student to student: what a position held before its answer
    // is not written.
    JournalRecord stale = twoOfThreeAnswered();
    // Index 2 lies past the 2 answers, so the 17 seconds and outcome 2 must encode to the same
    // bytes as the builder's zeros.
    stale.entries[2] = {1, 17, 2};
    EXPECT_EQ(bytesOf(stale), bytesOf(twoOfThreeAnswered()));
}

TEST(JournalFormat, AnyFieldOutOfItsRangeIsRefused) {
    const struct {
        const char* what;
        void (*spoil)(JournalRecord&);
    } cases[] = {
        {"ManyTask beyond the library", [](JournalRecord& r) { r.library.taskCount = 2; }},
        {"TotalTime beyond nine hours", [](JournalRecord& r) { r.totalTime = 32401; }},
        {"TaskTime beyond TotalTime", [](JournalRecord& r) { r.taskTime = 301; }},
        {"personal number 0", [](JournalRecord& r) { r.student.personalNumber = 0; }},
        {"a tab in the name", [](JournalRecord& r) { r.student.studentName[3] = '\t'; }},
        {"roster entry 3",
         [](JournalRecord& r) { r.student.rosterEntry = library::RosterEntry(3); }},
        {"month 13", [](JournalRecord& r) { r.date.month = 13; }},
        {"day 0", [](JournalRecord& r) { r.date.day = 0; }},
        {"1979", [](JournalRecord& r) { r.date.year = 1979; }},
        {"seconds used beyond TotalTime", [](JournalRecord& r) { r.usedSeconds = 301; }},
        {"fewer seconds used than the answers took", [](JournalRecord& r) { r.usedSeconds = 8; }},
        {"answers beyond the tasks", [](JournalRecord& r) { r.answered = 4; }},
        {"negative answers", [](JournalRecord& r) { r.answered = -1; }},
        {"a task twice", [](JournalRecord& r) { r.entries[2].taskIndex = 3; }},
        {"a task beyond the library", [](JournalRecord& r) { r.entries[2].taskIndex = 4; }},
        {"a negative task", [](JournalRecord& r) { r.entries[0].taskIndex = -1; }},
        {"frame 16", [](JournalRecord& r) { r.entries[1].outcome = 16; }},
        {"1000 seconds in a cell",
         [](JournalRecord& r) {
             // The used seconds follow the new sum, 1000 + 5, and TotalTime is raised above it, so
             // neither of those two rules explains the refusal.
             r.entries[0].seconds = 1000;
             r.usedSeconds = 1005;
             r.totalTime = 2000;
         }},
        {"negative seconds in a cell", [](JournalRecord& r) { r.entries[0].seconds = -1; }},
        {"the task on the screen past TaskTime", [](JournalRecord& r) { r.taskSeconds = 60; }},
        {"the task on the screen past TotalTime",
         [](JournalRecord& r) {
             // 280 + 20 reaches TotalTime, 300, exactly, and that is already refused; 20 alone is
             // under the TaskTime of 60.
             r.usedSeconds = 280;
             r.taskSeconds = 20;
         }},
        {"negative seconds on the screen", [](JournalRecord& r) { r.taskSeconds = -1; }},
        {"seconds on the screen with every task answered",
         [](JournalRecord& r) {
             // The third answer's second makes the sum 4 + 5 + 1 = 10, which usedSeconds matches;
             // what remains wrong is the second on a screen with no task left.
             r.answered = 3;
             r.entries[2] = {1, 1, 0};
             r.usedSeconds = 10;
             r.taskSeconds = 1;
         }},
        {"state 2", [](JournalRecord& r) { r.state = library::JournalState(2); }},
    };
    for (const auto& c : cases) {
        JournalRecord r = twoOfThreeAnswered();
        // Spoiling comes before encoding, so the CRC fits the bad value and the decoder has to
        // find it by its range.
        c.spoil(r);
        JournalRecord read;
        EXPECT_FALSE(decodes(bytesOf(r), &read)) << c.what;
    }
}

TEST(JournalFormat, BytesAfterTheNamesEndAreRefused) {
    // The encoder writes zeros there; a journal with other bytes, its CRC right, was
    // written by something else.
    constexpr size_t NAME_AT = 29;
    std::vector<uint8_t> bytes = bytesOf(twoOfThreeAnswered());
    bytes[NAME_AT + library::STUDENT_NAME_MAX - 1] = 'x';
    const size_t body = bytes.size() - library::JOURNAL_CRC_BYTES;
    // The CRC covers every byte before it. Left stale, it could cause the refusal by itself, and
    // the test would pass with the name's tail never checked.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(body)));
    library::putLong(bytes.data() + body, crc);
    JournalRecord read;
    EXPECT_FALSE(decodes(bytes, &read));
}

TEST(JournalFormat, BytesTheCrcDoesNotCoverAreRefused) {
    // Every task answered: a change of any byte (the last answer's included, whose other
    // values are all sound) is refused by the CRC alone.
    JournalRecord answered = twoOfThreeAnswered();
    // The other fields must agree with a finished test: no seconds on the screen and 4 + 5 + 9 =
    // 18 used. Otherwise the record would be refused undamaged and the loops below would prove
    // nothing.
    answered.answered = 3;
    answered.taskSeconds = 0;
    answered.entries[2] = {1, 9, 14};
    answered.usedSeconds = 18;
    const std::vector<uint8_t> sound = bytesOf(answered);
    JournalRecord read;
    for (size_t at = 0; at < sound.size(); ++at) {
        std::vector<uint8_t> changed = sound;
        // Flipping a bit guarantees a different byte; the loop also reaches the CRC's own bytes.
        changed[at] ^= 0x01;
        EXPECT_FALSE(decodes(changed, &read)) << "byte " << at;
    }
    // The length must be exact. The longer copy is a whole sound journal with one zero byte behind
    // it, and even that is refused.
    for (size_t size : {size_t{0}, size_t{1}, sound.size() - 1, sound.size() + 1}) {
        std::vector<uint8_t> other = sound;
        other.resize(size);
        EXPECT_FALSE(decodes(other, &read)) << size << " bytes";
    }
}

TEST(JournalFormat, ARecordWithNoTestKeepsOnlyTheConfiguration) {
    JournalRecord waiting = twoOfThreeAnswered();
    waiting.state = library::JournalState::WAITING;
    std::vector<uint8_t> bytes = bytesOf(waiting);
    EXPECT_EQ(bytes.size(), library::journalBytes(3));
    JournalRecord read;
    ASSERT_TRUE(decodes(bytes, &read));
    EXPECT_EQ(read.state, library::JournalState::WAITING);
    EXPECT_EQ(read.library, waiting.library);
    EXPECT_EQ(read.sequence, 7u);
    // The record went in with number 12. Zero, which is refused in a TESTING record, is what a
    // WAITING one gives back.
    EXPECT_EQ(read.student.personalNumber, 0);
    // A byte of a test in it, its CRC right: written by something else.
    bytes[40] = 'x';
    const size_t body = bytes.size() - library::JOURNAL_CRC_BYTES;
    library::putLong(bytes.data() + body,
                     static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(body))));
    EXPECT_FALSE(decodes(bytes, &read));
}

TEST(JournalFormat, OfTheFilesTwoRecordsTheWholeOneWrittenLastCounts) {
    JournalRecord older = twoOfThreeAnswered();
    // One answer against two lets the count tell which record was chosen. The used seconds drop to
    // the first answer's 4 to keep this record sound.
    older.answered = 1;
    older.entries[1] = {0, 0, 0};
    older.usedSeconds = 4;
    const std::vector<uint8_t> first = bytesOf(older);  // sequence 7
    JournalRecord newer = twoOfThreeAnswered();
    newer.sequence = 8;
    const std::vector<uint8_t> second = bytesOf(newer);
    const auto fileOf = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        std::vector<uint8_t> file = a;
        file.insert(file.end(), b.begin(), b.end());
        return file;
    };
    const auto answeredIn = [](const std::vector<uint8_t>& file) {
        JournalRecord read;
        // No accepted record can give -1, since negative answers are refused, so it can stand for
        // "none found".
        return library::decodeJournalFile(file.data(), static_cast<uint32_t>(file.size()), &read)
                   ? read.answered
                   : -1;
    };
    EXPECT_EQ(answeredIn(fileOf(first, second)), 2);
    EXPECT_EQ(answeredIn(fileOf(second, first)), 2) << "whichever half it is in";
    // Keeps 40 bytes of the newer record and pads with zeros to its full length. The file still
    // falls into two equal halves, so the older record can be found in either one.
    std::vector<uint8_t> torn(second.begin(), second.begin() + 40);
    torn.resize(second.size(), 0);
    EXPECT_EQ(answeredIn(fileOf(first, torn)), 1) << "a torn newer record";
    EXPECT_EQ(answeredIn(fileOf(torn, first)), 1);
    EXPECT_EQ(answeredIn(fileOf(torn, torn)), -1);
    std::vector<uint8_t> odd = fileOf(first, second);
    // One byte short, the file cannot be two records of equal size; it is refused although its
    // first half is untouched.
    odd.pop_back();
    EXPECT_EQ(answeredIn(odd), -1);
}

}  // namespace
