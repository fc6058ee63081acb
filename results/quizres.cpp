// quizres: marks and task statistics from the results files that quizrun writes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "command_line/version.h"
#include "results/class_reading.h"
#include "results/csv_table.h"
#include "results/html_report.h"
#include "results/live_options.h"
#include "results/live_view.h"
#include "results/output_file.h"
#include "results/output_names.h"
#include "results/quizres_options.h"
#include "results/quizres_texts.h"
#include "results/student_slips.h"
#include "results/summary_text.h"
#include "results/task_looks.h"
#include "results/test_sections.h"
#include "results/xlsx_workbook.h"

namespace {

using namespace results;

// Nothing read, nothing selected, or an output not written.
constexpr int EXIT_NOT_DONE = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

// Returns the exit code so that main can report and leave in one statement.
int refuse(Language language, const std::string& what) {
    std::fprintf(stderr, "quizres: %s\n%s", what.c_str(), usageLine(language).c_str());
    return EXIT_BAD_ARGUMENTS;
}

// An output that names an input would destroy it, and two outputs naming one file
// would lose one: refused.
bool outputsClashNot(const Options& options, Language language) {
    std::string output;
    const Clash clash = outputClash(options, &output);
    if (clash == Clash::NONE) return true;
    // TWICE is what remains at the end: a value added to Clash needs its own branch here, or it is
    // reported as an output named twice.
    const Say say = clash == Clash::RESULTS_FILE    ? Say::OUTPUT_IS_INPUT
                    : clash == Clash::LIBRARY       ? Say::OUTPUT_IS_LIBRARY
                    : clash == Clash::HOLDS_RESULTS ? Say::OUTPUT_HOLDS_RESULTS
                    : clash == Clash::HOLDS_LIBRARY ? Say::OUTPUT_HOLDS_LIBRARY
                                                    : Say::OUTPUT_TWICE;
    std::fprintf(stderr, "quizres: %s: %s\n", output.c_str(), sayText(language, say).c_str());
    return false;
}

// error is 0 or an errno; the result feeds the total in writeOutputs.
bool written(const std::string& path, int error, Language language) {
    if (error == 0) return true;
    std::fprintf(stderr, "quizres: %s: %s (%s)\n", path.c_str(),
                 sayText(language, Say::CANNOT_WRITE).c_str(), std::strerror(error));
    return false;
}

// What the outputs are made from. set and students refer to locals of run, so a RunFigures must
// not outlive that call; tests and looks are its own.
struct RunFigures {
    const ResultsSet& set;
    const std::vector<StudentBlock>& students;  // those selected
    std::vector<TestFigures> tests;
    // Stays empty without --library.
    std::map<int, TaskLook> looks;
};

// Writes each output asked for and goes on to the rest after one fails; true only when all of them
// were written.
bool writeOutputs(const Options& options, const RunFigures& figures, Language language) {
    bool all = true;
    if (!options.csv.empty()) {
        const std::string table = csvTable(figures.students, options.csvSeparator);
        all = written(options.csv, writeOutputFile(options.csv, table), language) && all;
    }
    if (!options.xlsx.empty()) {
        // The workbook is written by file name, so writeBeside passes on the temporary one. The
        // result must be 0 or an errno, which written turns into words, hence EIO for whatever
        // writeWorkbook returns on failure.
        const int error = writeBeside(options.xlsx, [&](const std::string& temporary) {
            return writeWorkbook(temporary, figures.students, figures.tests, figures.looks) == 0
                       ? 0
                       : EIO;
        });
        all = written(options.xlsx, error, language) && all;
    }
    if (!options.html.empty()) {
        const std::string page =
            htmlReport({figures.set, figures.students, figures.tests, figures.looks});
        // The writing stands left of && so that it still happens after an earlier failure; with
        // the operands swapped, a CSV that failed would make this page be skipped.
        all = written(options.html, writeOutputFile(options.html, page), language) && all;
    }
    if (!options.slips.empty()) {
        const std::string page = slipsPage(figures.students, figures.looks);
        all = written(options.slips, writeOutputFile(options.slips, page), language) && all;
    }
    return all;
}

// The tasks' looks from the library named by --library.
bool lookedUp(const std::string& library, RunFigures* figures, Language language) {
    // The tasks of all tests are gathered first so that one call looks them up; a task found in
    // two tests is in the list twice.
    std::vector<TaskStats> tasks;
    for (const TestFigures& test : figures->tests)
        tasks.insert(tasks.end(), test.taskStats.begin(), test.taskStats.end());
    // Three outcomes: above 0 is an errno, below 0 means the file is no task library, 0 is
    // success.
    const int error = readTaskLooks(library, tasks, &figures->looks);
    if (error > 0)
        std::fprintf(stderr, "quizres: %s: %s (%s)\n", library.c_str(),
                     sayText(language, Say::CANNOT_READ).c_str(), std::strerror(error));
    if (error < 0)
        std::fprintf(stderr, "quizres: %s: %s\n", library.c_str(),
                     sayText(language, Say::NOT_A_LIBRARY).c_str());
    return error == 0;
}

// Tests of different lengths are shown apart, and the user is told so.
std::vector<TestFigures> testsOf(const std::vector<StudentBlock>& students, Language language) {
    std::vector<TestFigures> tests;
    std::string lengths;
    for (const TestSection& section : sectionsOf(students)) {
        tests.push_back(figuresOf(section));
        // Sections of 10 and 20 tasks give "10, 20".
        lengths += (lengths.empty() ? "" : ", ") + std::to_string(section.tasks);
    }
    if (tests.size() > 1)
        std::fprintf(stderr, "quizres: %s\n", testsApartText(language, lengths).c_str());
    return tests;
}

int run(const Options& options, Language language) {
    // Has to come before anything is written, and comes before the inputs are read so that a clash
    // costs no reading of them.
    if (!outputsClashNot(options, language)) return EXIT_BAD_ARGUMENTS;
    ResultsSet set = readClass(options.inputs, language);
    // Kept apart from the empty selection below, so the user learns whether the files or the
    // choice of class and dates left nothing.
    if (set.students.empty()) {
        std::fprintf(stderr, "quizres: %s\n", sayText(language, Say::NO_BLOCK).c_str());
        return EXIT_NOT_DONE;
    }
    // The students are moved out of set, so code from here on must use this list and not
    // set.students.
    const std::vector<StudentBlock> students =
        selectedOf(std::move(set.students), options.selection);
    if (students.empty()) {
        std::fprintf(stderr, "quizres: %s\n", sayText(language, Say::NONE_SELECTED).c_str());
        return EXIT_NOT_DONE;
    }
    RunFigures figures{set, students, testsOf(students, language), {}};
    // Runs before any output is written, so an unusable library leaves old reports as they were.
    if (!options.library.empty() && !lookedUp(options.library, &figures, language))
        return EXIT_BAD_ARGUMENTS;
    if (options.csv.empty() && options.xlsx.empty() && options.html.empty() &&
        options.slips.empty()) {
        // A blank line goes between two summaries and none before the first.
        for (size_t i = 0; i < figures.tests.size(); ++i)
            std::fputs(
                ((i == 0 ? "" : "\n") + summaryText(language, figures.tests[i], figures.looks))
                    .c_str(),
                stdout);
        return 0;
    }
    return writeOutputs(options, figures, language) ? 0 : EXIT_NOT_DONE;
}

}  // namespace

int main(int argc, char** argv) {
    const Language language = command_line::messageLanguage();
    // Must precede parseOptions, which does not know --live and would answer UNKNOWN_OPTION.
    if (asksLive(argc, argv)) return liveMain(argc, argv, language);
    Options options;
    std::string offending;
    switch (parseOptions(argc, argv, &options, &offending)) {
        case Parsed::HELP:
            std::fputs(helpText(language).c_str(), stdout);
            return 0;
        case Parsed::VERSION:
            command_line::printVersion(stdout, "quizres", aboutLine(language).c_str());
            return 0;
        case Parsed::UNKNOWN_OPTION:
            return refuse(language, sayText(language, Say::UNKNOWN_OPTION) + " " + offending);
        case Parsed::NEEDS_VALUE:
            return refuse(language, offending + ": " + sayText(language, Say::NEEDS_VALUE));
        case Parsed::BAD_DATE:
            return refuse(language, offending + ": " + sayText(language, Say::BAD_DATE));
        case Parsed::NO_INPUT:
            return refuse(language, sayText(language, Say::NO_RESULTS_FILE));
        case Parsed::RUN:
            break;
    }
    return run(options, language);
}
