// Results files read back: every block the runner writes comes back field for field,
// whatever its size; damaged blocks and stray text are reported with their lines and
// skipped while the rest is read; blocks found again count once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "results/results_file.h"
#include "tests/results/block_generator.h"
#include "tests/support/exact_bytes.h"
#include "tests/support/scenario.h"

namespace {

using results::Damage;
using results::Found;
using results::ScanEvent;
using results::StudentBlock;

// What one read gives: the students taken into the set and the events reported on the way, in the
// order they came. Each call of readBytes starts a new one, so no block can count as a duplicate
// of an earlier read.
struct Reading {
    results::ResultsSet set;
    std::vector<ScanEvent> problems;
};

// The bytes are read from a block of exactly their size.
Reading readBytes(const std::string& bytes) {
    Reading r;
    // The copy is a named local so that it outlives the read, which works on a view of it.
    const tests_support::ExactBytes exact = tests_support::exactCopy(bytes);
    results::readResultsBytes(exact.view(), &r.set,
                              [&](const ScanEvent& event) { r.problems.push_back(event); });
    return r;
}

// Splits at CR LF only and keeps the piece after the last one, even an empty one. For a results
// file that piece is the lone Ctrl-Z, so one block with a single row of cells gives 7 lines and an
// eighth holding the marker.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(bytes.substr(from, end - from));
    lines.push_back(bytes.substr(from));
    return lines;
}

// The inverse of linesOf: CR LF goes between the lines and not after the last, so the Ctrl-Z stays
// the final byte and lines nobody edited come back byte for byte.
std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) bytes += (i == 0 ? "" : "\r\n") + lines[i];
    return bytes;
}

// Lines are compared and edited as CP866, one byte to a character, so box signs and Russian
// letters in the UTF-8 source must be converted before they are searched for or put in.
std::string cp(const std::string& utf8) {
    return platform::charset::fromUtf8(utf8);
}

TEST(BlockReading, EveryShapeOfBlockComesBackFieldForField) {
    // The values are students, library tasks, tasks per test, frames and time-out share. A row
    // holds seven tasks: 10 tasks fill one row and three cells of the next, leaving four fillers,
    // while 7 and 14 leave none.
    const tests_results::ClassShape shapes[] = {
        {40, 20, 10, 4, 0.1},   // two rows of cells, the second filled up
        {10, 7, 7, 3, 0.0},     // one full row, no filler
        {10, 30, 1, 2, 0.5},    // a single task
        {10, 40, 14, 16, 0.2},  // two full rows, every frame number
        {10, 1500, 20, 5,
         0.3},  // indexes of four digits and totals beyond 999 s outgrow their columns
    };
    for (const tests_results::ClassShape& shape : shapes) {
        const std::vector<StudentBlock> students = tests_results::randomClass(7, shape);
        const std::string bytes = tests_results::resultsFile(students);
        const Reading r = readBytes(bytes);
        EXPECT_TRUE(r.problems.empty()) << "tasks " << shape.manyTask;
        EXPECT_EQ(r.set.students, students) << "tasks " << shape.manyTask;
        for (const std::string& line : linesOf(bytes)) {
            // Passes over the last piece, the one-byte Ctrl-Z; the lines of the blocks themselves
            // must keep their width even when a number outgrows its column.
            if (line.size() > 1) {
                EXPECT_EQ(line.size(), 78u) << "tasks " << shape.manyTask;
            }
        }
    }
}

TEST(BlockReading, FourDigitTaskNumbersInTheLinesPlaceOrWideningTheRow) {
    StudentBlock s = tests_results::randomClass(1, {1, 9000, 3, 3, 0}).front();
    // Replaces the drawn indexes by 1000, 4595 and 8190, so that all three cells of the row hold
    // four digits.
    for (size_t i = 0; i < s.cells.size(); ++i)
        s.cells[i].taskIndex = static_cast<int>(1000 + 3595 * i);
    const std::string bytes = tests_results::blockBytes(s);
    EXPECT_EQ(readBytes(bytes).set.students, std::vector<StudentBlock>{s});
    // Earlier runners kept the line and let the row widen.
    std::vector<std::string> lines = linesOf(bytes);
    // Builds the wider form from the narrow one by putting a separator after each number, one byte
    // more per cell. The place is searched anew each time because the earlier insertions have
    // moved the rest of the row.
    for (const char* number : {"1000", "4595", "8190"}) {
        const size_t at = lines[5].find(number);
        ASSERT_NE(at, std::string::npos) << number << lines[5];
        lines[5].insert(at + 4, cp("│"));
    }
    EXPECT_EQ(readBytes(joined(lines)).set.students, std::vector<StudentBlock>{s});
}

TEST(BlockReading, TotalsPastNineHundredAndNinetyNineSecondsInBothForms) {
    StudentBlock s = tests_results::randomClass(1, {1, 5, 3, 3, 0}).front();
    // 999 is the last total of three digits and 1000 the first of four. The loop leaves
    // usedSeconds at 32400, and the second half of the test builds its line from that value.
    for (int seconds : {999, 1000, 32400}) {
        s.usedSeconds = seconds;
        const Reading r = readBytes(tests_results::blockBytes(s));
        EXPECT_TRUE(r.problems.empty()) << seconds;
        EXPECT_EQ(r.set.students, std::vector<StudentBlock>{s}) << seconds;
    }
    // Earlier runners let the number widen the line.
    std::vector<std::string> lines = linesOf(tests_results::blockBytes(s));
    const size_t at = lines[1].find("32400 c");
    ASSERT_NE(at, std::string::npos);
    // Seven bytes give way to nine, so the line grows by two and its right border moves with it.
    lines[1].replace(at, 7, cp("32400 ceк"));
    const Reading r = readBytes(joined(lines));
    EXPECT_EQ(r.set.students, std::vector<StudentBlock>{s});
}

TEST(BlockReading, OldYearsAndModernYearsGiveTheirCentury) {
    StudentBlock s = tests_results::randomClass(1, {1, 5, 3, 3, 0}).front();
    std::vector<std::string> lines = linesOf(tests_results::blockBytes(s));
    // Two digits below 80 belong to the 2000s and from 80 on to the 1900s, with 79 and 80 as the
    // two sides of the limit. Three digits count from 1900: 124 gives 1900 + 124 = 2024.
    const struct {
        std::string year;
        int full;
    } cases[] = {{"26", 2026}, {"00", 2000}, {"79", 2079},
                 {"80", 1980}, {"99", 1999}, {"124", 2024}};
    for (const auto& c : cases) {
        std::vector<std::string> edited = lines;
        std::string& line = edited[1];
        const size_t slash = line.rfind('/');
        // Keeps everything up to the last slash and the closing border, the line's final byte, and
        // changes only the year between them.
        line = line.substr(0, slash + 1) + c.year + line.substr(line.size() - 1);
        const Reading r = readBytes(joined(edited));
        ASSERT_EQ(r.set.students.size(), 1u) << c.year;
        EXPECT_EQ(r.set.students[0].date.year, c.full) << c.year;
    }
}

// Three blocks of 8 lines (lines 1-8, 9-16, 17-24, then the Ctrl-Z as line 25), one of
// them spoilt; what is read and what is reported.
struct DamageCase {
    const char* what;
    std::function<void(std::vector<std::string>&)> spoil;
    std::vector<int> kept;  // the blocks read
    // The expected events in order: what was found, the kind of damage, the line where the block
    // or text starts and the line that broke the block. For stray text only the first and third
    // are compared.
    std::vector<ScanEvent> problems;
};

TEST(BlockReading, DamageIsReportedWithItsLinesAndTheRestIsRead) {
    const std::vector<StudentBlock> students = tests_results::randomClass(3, {3, 20, 10, 4, 0});
    const std::vector<std::string> clean = linesOf(tests_results::resultsFile(students));
    ASSERT_EQ(clean.size(), 25u);
    const DamageCase cases[] = {
        {"torn: the middle block breaks off after its header",
         [](auto& l) { l.erase(l.begin() + 13, l.begin() + 16); },
         {0, 2},
         {{Found::DAMAGED, Damage::NEW_BLOCK, 9, 14}}},
        {"torn: the file ends inside the last block",
         [](auto& l) { l.resize(20); },
         {0, 1},
         {{Found::DAMAGED, Damage::FILE_END, 17, 20}}},
        {"a blank too many in the results line",
         [](auto& l) { l[9].insert(8, " "); },
         {0, 2},
         {{Found::DAMAGED, Damage::RESULT_LINE, 9, 10}}},
        {"a number moved inside its column",
         [](auto& l) { l[13].replace(1, 3, "5  "); },
         {0, 2},
         {{Found::DAMAGED, Damage::CELLS, 9, 14}}},
        {"a row cut short",
         [](auto& l) { l[13].resize(l[13].size() - 1); },
         {0, 2},
         {{Found::DAMAGED, Damage::CELLS, 9, 14}}},
        {"a header line changed",
         [](auto& l) {
             // Only the first group is spelt with a Latin t in Ot; the other six have the Cyrillic
             // letter. The two look alike on screen but are different bytes, and the header is
             // compared by bytes.
             l[11] = cp(
                 "║Bap│Ot│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║");
         },
         {0, 2},
         {{Found::DAMAGED, Damage::HEADER, 9, 12}}},
        {"a row after the filler row",
         [](auto& l) { l.insert(l.begin() + 15, l[13]); },
         {0, 2},
         {{Found::DAMAGED, Damage::BOTTOM, 9, 16}}},
        {"the correct count does not match the Ok cells",
         [](auto& l) {
             const size_t at = l[9].find(cp(" из "));
             l[9][at - 1] = static_cast<char>(l[9][at - 1] == '9' ? '8' : l[9][at - 1] + 1);
         },
         {0, 2},
         {{Found::DAMAGED, Damage::COUNTS, 9, 16}}},
        {"a date that no calendar has",
         [](auto& l) {
             // The first slash stands between day and month, so five bytes from two before it are
             // the whole day/month pair.
             const size_t slash = l[9].find('/');
             l[9].replace(slash - 2, 5, "30/02");
         },
         {0, 2},
         {{Found::DAMAGED, Damage::RESULT_LINE, 9, 10}}},
        {"garbage between blocks",
         [](auto& l) {
             // Two stray lines in a row give one event, at the first of them, and the block that
             // follows is not lost.
             l.insert(l.begin() + 8, {"garbage", cp("мусор ╬═")});
         },
         {0, 1, 2},
         {{Found::STRAY_TEXT, {}, 9, 0}}},
        {"garbage inside a block and again after it",
         [](auto& l) {
             l.insert(l.begin() + 12, {"garbage", "more"});
         },
         {0, 2},
         {{Found::DAMAGED, Damage::HEADER, 9, 13}}},
        {"a block appended after text that had no line end",
         [](auto& l) { l[16] = std::string("\x1A") + std::string(600, '-') + l[16]; },
         {0, 1, 2},
         {{Found::STRAY_TEXT, {}, 17, 0}}},
        {"an old end marker left before a block",
         [](auto& l) { l[16] = "\x1A" + l[16]; },
         {0, 1, 2},
         {}},
    };
    for (const DamageCase& c : cases) {
        std::vector<std::string> lines = clean;
        c.spoil(lines);
        const Reading r = readBytes(joined(lines));
        std::vector<StudentBlock> kept;
        for (int k : c.kept) kept.push_back(students[size_t(k)]);
        EXPECT_EQ(r.set.students, kept) << c.what;
        // Stops the test here when the counts differ, as the loop below indexes both lists by the
        // expected length.
        ASSERT_EQ(r.problems.size(), c.problems.size()) << c.what;
        for (size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_EQ(r.problems[i].found, c.problems[i].found) << c.what;
            EXPECT_EQ(r.problems[i].blockLine, c.problems[i].blockLine) << c.what;
            if (c.problems[i].found != Found::DAMAGED) continue;
            EXPECT_EQ(r.problems[i].damage, c.problems[i].damage) << c.what;
            EXPECT_EQ(r.problems[i].badLine, c.problems[i].badLine) << c.what;
        }
    }
}

TEST(BlockReading, LineFeedEndsAreTakenLikeCrLf) {
    const std::vector<StudentBlock> students = tests_results::randomClass(4, {5, 20, 10, 4, 0.1});
    std::string bytes = tests_results::resultsFile(students);
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    EXPECT_EQ(readBytes(lf).set.students, students);
}

TEST(BlockReading, AUtf8FileIsReportedAsSuch) {
    const std::string bytes =
        tests_results::resultsFile(tests_results::randomClass(5, {2, 20, 10, 4, 0}));
    // The same blocks with each character recoded, so none of their borders match as CP866. The
    // whole file then gives a single event, which names the encoding instead of listing every
    // line.
    const Reading r = readBytes(platform::charset::toUtf8(bytes.data(), bytes.size()));
    EXPECT_TRUE(r.set.students.empty());
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].found, Found::STRAY_TEXT);
    EXPECT_EQ(r.problems[0].encoding, results::Encoding::UTF8);
}

TEST(BlockReading, BlocksFoundInSeveralFilesCountOnce) {
    const std::vector<StudentBlock> students = tests_results::randomClass(6, {12, 20, 10, 4, 0.1});
    // The first file holds students 0 to 7 and the second 4 to 11, so 4 to 7 are in both.
    const std::vector<StudentBlock> first(students.begin(), students.begin() + 8);
    const std::vector<StudentBlock> second(students.begin() + 4, students.end());
    const std::string folder = tests_support::makeFolder("results-overlap");
    tests_support::writeFile(folder + "/a.res", tests_results::resultsFile(first));
    tests_support::writeFile(folder + "/b.res", tests_results::resultsFile(second));
    results::ResultsSet set;
    for (const char* name : {"/a.res", "/b.res", "/a.res"})
        ASSERT_TRUE(results::readResultsFile(folder + name, &set, [](const ScanEvent&) {}));
    EXPECT_EQ(set.students, students);
    // The second file repeats four blocks and the second reading of a.res all eight of its own, 12
    // in all. The set is shared by the three calls, and a repeat leaves the order of first finding
    // as it was.
    EXPECT_EQ(set.duplicates, 4u + 8u);
}

TEST(BlockReading, AFileOfManyChunksReadsAsItsBytes) {
    const std::vector<StudentBlock> students =
        tests_results::randomClass(8, {4000, 40, 12, 4, 0.1});
    std::string bytes = tests_results::resultsFile(students);
    // A block of 12 tasks has 8 lines of 80 bytes, 640 in all, so 4000 of them make about 2.56
    // million bytes, more than two chunks of 1 MiB.
    ASSERT_GT(bytes.size(), 2u << 20);
    // A block line made far too long, across the end of the first chunk.
    bytes.insert((1u << 20) - 10000, std::string(20000, 'x'));
    const std::string path = tests_support::makeFolder("results-chunks") + "/big.res";
    tests_support::writeFile(path, bytes);
    Reading fromFile;
    ASSERT_TRUE(results::readResultsFile(
        path, &fromFile.set, [&](const ScanEvent& e) { fromFile.problems.push_back(e); }));
    const Reading fromBytes = readBytes(bytes);
    EXPECT_EQ(fromFile.set.students, fromBytes.set.students);
    // The insertion starts at byte 1038576, which is 1622 whole blocks and 496 bytes, inside the
    // seventh line of the next block. It runs past byte 1048576 and spoils that one block, so one
    // student is missing.
    EXPECT_EQ(fromFile.set.students.size(), students.size() - 1);
    ASSERT_EQ(fromFile.problems.size(), fromBytes.problems.size());
    EXPECT_EQ(fromFile.problems[0].blockLine, fromBytes.problems[0].blockLine);
    EXPECT_FALSE(
        results::readResultsFile(path + ".missing", &fromFile.set, [](const ScanEvent&) {}));
}

}  // namespace
