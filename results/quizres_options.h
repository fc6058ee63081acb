#pragma once
// The command line of quizres: output and selection options, each with its value (as
// the next argument or after '='), then the results files. "--" ends the options.
#include <cstdint>
#include <string>
#include <vector>

#include "results/test_sections.h"

namespace results {

struct Options {
    std::string library;
    std::string csv;
    std::string xlsx;
    std::string html;
    std::string slips;
    char csvSeparator = ';';
    Selection selection;  // --group, --from, --to
    std::vector<std::string> inputs;
};

enum class Parsed : uint8_t {
    RUN,
    HELP,
    VERSION,
    UNKNOWN_OPTION,
    NEEDS_VALUE,
    BAD_DATE,  // --from or --to with no date YYYY-MM-DD
    NO_INPUT
};

// RUN with options filled in; for NEEDS_VALUE, BAD_DATE and UNKNOWN_OPTION, offending
// names the argument.
Parsed parseOptions(int argc, char** argv, Options* options, std::string* offending);

}  // namespace results
