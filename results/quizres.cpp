// quizres: marks and task statistics from the results files that quizrun writes.
#include <cstdio>
#include <string>

#include "results/class_reading.h"
#include "results/item_analysis.h"
#include "results/quizres_options.h"
#include "results/quizres_texts.h"
#include "results/summary_text.h"

namespace {

constexpr int EXIT_NO_BLOCK = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

int refuse(results::Language language, const std::string& what) {
    std::fprintf(stderr, "quizres: %s\n%s", what.c_str(), results::usageLine(language).c_str());
    return EXIT_BAD_ARGUMENTS;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace results;
    const Language language = command_line::messageLanguage();
    Options options;
    std::string offending;
    switch (parseOptions(argc, argv, &options, &offending)) {
        case Parsed::HELP:
            std::fputs(helpText(language).c_str(), stdout);
            return 0;
        case Parsed::VERSION:
            std::printf("quizres (quiz) %s\n%s\n", QUIZ_VERSION, aboutLine(language).c_str());
            return 0;
        case Parsed::UNKNOWN_OPTION:
            return refuse(language, sayText(language, Say::UNKNOWN_OPTION) + " " + offending);
        case Parsed::NEEDS_VALUE:
            return refuse(language, offending + ": " + sayText(language, Say::NEEDS_VALUE));
        case Parsed::NO_INPUT:
            return refuse(language, sayText(language, Say::NO_RESULTS_FILE));
        case Parsed::RUN:
            break;
    }
    ResultsSet set = readClass(options.inputs, language);
    if (set.students.empty()) {
        std::fprintf(stderr, "quizres: %s\n", sayText(language, Say::NO_BLOCK).c_str());
        return EXIT_NO_BLOCK;
    }
    const ClassSummary summary = summarise(set.students);
    const std::vector<TaskStats> tasks = analyseTasks(set.students);
    std::fputs(summaryText(language, summary, tasks).c_str(), stdout);
    return 0;
}
