/*
 * Walks the arguments once from left to right and sorts them into flags, options with a file name,
 * and results files. valueOf maps an option's name to its field in Options, so one branch of
 * parseOptions handles all options that take a name. The first help, version or faulty option ends
 * the walk, and whatever stands after it is not looked at.
 */
#include "results/quizres_options.h"

#include <string_view>

namespace results {

namespace {

std::string* valueOf(Options& options, std::string_view name) {
    if (name == "--library") return &options.library;
    if (name == "--csv") return &options.csv;
    if (name == "--xlsx") return &options.xlsx;
    if (name == "--html") return &options.html;
    return nullptr;
}

}  // namespace

Parsed parseOptions(int argc, char** argv, Options* options, std::string* offending) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" or an empty argument is taken as a file name.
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
            // For "--csv=a.csv" the name is "--csv"; without '=' equals is npos and substr gives
            // the whole argument.
            const size_t equals = arg.find('=');
            std::string* value = valueOf(*options, arg.substr(0, equals));
            *offending = std::string(arg.substr(0, equals));
            if (value == nullptr) return Parsed::UNKNOWN_OPTION;
            if (equals != std::string_view::npos) {
                *value = std::string(arg.substr(equals + 1));
            } else if (i + 1 < argc) {
                *value = argv[++i];
            }
            // "--csv=" is refused here too, because an empty field in Options means that the
            // output is not wanted.
            if (value->empty()) return Parsed::NEEDS_VALUE;
        }
    }
    return options->inputs.empty() ? Parsed::NO_INPUT : Parsed::RUN;
}

}  // namespace results
