// The results reader on any bytes: it never crashes; a block it accepts holds
// together (cells no more than tasks, Ok cells as many as the correct count, a mark,
// frames and a date that can be); one the runner could have written reads back from
// the runner's own formatting of it; reading the same bytes again adds nothing; and
// the statistics and every text output take what was read, with figures in range.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "results/csv_table.h"
#include "results/html_report.h"
#include "results/item_analysis.h"
#include "results/results_file.h"
#include "results/summary_text.h"
#include "results/test_sections.h"
#include "tests/results/block_generator.h"

namespace {

using results::StudentBlock;

bool holdsTogether(const StudentBlock& s) {
    int correct = 0;
    for (const results::TaskCell& c : s.cells) {
        correct += c.answer == results::Answer::CORRECT;
        if (c.taskIndex < 0 || c.frame < 0 || c.frame >= 16 || c.seconds < 0) return false;
    }
    return int(s.cells.size()) <= s.manyTask && correct == s.correctCount && s.mark >= 2 &&
           s.mark <= 5 && s.date.month >= 1 && s.date.month <= 12 && s.date.day >= 1 &&
           s.date.day <= 31;
}

bool fitsInt16(int value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

// What the runner's formatter can write: its 16-bit fields, seconds of three digits in
// a cell, a name without the NUL that would end it, a year of this century or the last.
bool runnerCouldWrite(const StudentBlock& s) {
    if (!fitsInt16(s.personalNumber) || !fitsInt16(s.correctCount) || !fitsInt16(s.manyTask) ||
        !fitsInt16(s.usedSeconds) || s.name.find('\0') != std::string::npos)
        return false;
    for (const results::TaskCell& c : s.cells)
        if (!fitsInt16(c.taskIndex) || c.seconds > 999) return false;
    return s.date.year >= 1980 && s.date.year <= 2079;
}

void figuresInRange(const std::vector<results::TaskStats>& tasks) {
    for (const results::TaskStats& t : tasks) {
        assert(t.put > 0 && t.correct + t.wrong + t.timeouts == t.put && "tallies do not add up");
        assert(t.p >= 0 && t.p <= 1 && "p outside 0-1");
        assert((!t.discrimination.known ||
                (t.discrimination.value >= -1 && t.discrimination.value <= 1)) &&
               "D outside -1 to 1");
        assert((!t.correlation.known ||
                (t.correlation.value >= -1.000001 && t.correlation.value <= 1.000001)) &&
               "r outside -1 to 1");
        assert((!t.efficiency.known || t.efficiency.value <= 1.000001) &&
               "discrimination efficiency above 1");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    results::ResultsSet set;
    size_t problems = 0;
    results::readResultsBytes(bytes, &set, [&](const results::ScanEvent&) { ++problems; });
    const size_t read = set.students.size(), found = read + set.duplicates;
    results::readResultsBytes(bytes, &set, [](const results::ScanEvent&) {});
    assert(set.students.size() == read && "the same bytes read again added blocks");
    assert(set.duplicates == found + (found - read) && "a block read again was not a duplicate");

    for (const StudentBlock& s : set.students) {
        assert(holdsTogether(s) && "a block that does not hold together was read");
        if (!runnerCouldWrite(s)) continue;
        results::ResultsSet again;
        results::readResultsBytes(
            tests_results::blockBytes(s), &again,
            [](const results::ScanEvent&) { assert(!"the runner's block is refused"); });
        assert(again.students.size() == 1 && again.students[0] == s &&
               "the runner's formatting of a block reads back as another block");
    }
    if (set.students.empty()) return 0;
    std::vector<results::TestFigures> tests;
    for (const results::TestSection& section : results::sectionsOf(set.students)) {
        tests.push_back(results::figuresOf(section));
        figuresInRange(tests.back().taskStats);
        const results::Figure& reliability = tests.back().test.reliability.value;
        assert((!reliability.known || reliability.value <= 1.000001) && "reliability above 1");
    }
    const std::map<int, results::TaskLook> looks;
    const std::string outputs[] = {
        results::summaryText(results::Language::RUSSIAN, tests[0], looks),
        results::csvTable(set.students, ';'),
        results::htmlReport({set, set.students, tests, looks})};
    for (const std::string& out : outputs) assert(!out.empty() && "an output came out empty");
    return 0;
}
