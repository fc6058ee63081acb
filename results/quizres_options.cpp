/*
 * Turns the arguments of quizres into Options in one pass from left to right. parseOptions settles
 * the flags itself and asks valueOf where the value of any other option belongs. The first fault
 * ends the pass, as do help and version, so Options may then be only partly filled.
 */
#include "results/quizres_options.h"

#include <cstdio>
#include <string_view>

namespace results {

namespace {

// Where the option's value goes, or null for an unknown name. Dates go to a scratch string first,
// as they still have to be read.
std::string* valueOf(Options& options, std::string_view name, std::string* date) {
    if (name == "--from" || name == "--to") return date;
    if (name == "--group") return &options.selection.group;
    if (name == "--library") return &options.library;
    if (name == "--csv") return &options.csv;
    if (name == "--xlsx") return &options.xlsx;
    if (name == "--html") return &options.html;
    if (name == "--slips") return &options.slips;
    return nullptr;
}

// YYYY-MM-DD with a month and day that can be.
bool readDate(const std::string& text, BlockDate* date) {
    int used = 0;
    // %n stores how many characters were read: 2024-05-01x gives three numbers but 10 of 11
    // characters, and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &date->year, &date->month, &date->day, &used) !=
            3 ||
        size_t(used) != text.size())
        return false;
    return date->month >= 1 && date->month <= 12 && date->day >= 1 && date->day <= 31;
}

}  // namespace

Parsed parseOptions(int argc, char** argv, Options* options, std::string* offending) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone - counts as a file name.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options->inputs.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return Parsed::HELP;
        } else if (arg == "--version") {
            return Parsed::VERSION;
        } else if (arg == "--csv-comma") {
            options->csvSeparator = ',';
        } else {
            // Without '=' this is npos, and substr then yields the whole argument as the name.
            const size_t equals = arg.find('=');
            std::string date;
            const std::string_view name = arg.substr(0, equals);
            std::string* value = valueOf(*options, name, &date);
            *offending = std::string(name);
            if (value == nullptr) return Parsed::UNKNOWN_OPTION;
            if (equals != std::string_view::npos) {
                *value = std::string(arg.substr(equals + 1));
            } else if (i + 1 < argc) {
                *value = argv[++i];
            }
            if (value->empty()) return Parsed::NEEDS_VALUE;
            // The pointer tells a date from the other values.
            if (value == &date && !readDate(date, name == "--from" ? &options->selection.from
                                                                   : &options->selection.to))
                return Parsed::BAD_DATE;
        }
    }
    return options->inputs.empty() ? Parsed::NO_INPUT : Parsed::RUN;
}

}  // namespace results
