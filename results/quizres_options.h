#pragma once
// The command line of quizres: output options, each with its file name (as the next
// argument or after '='), then the results files. "--" ends the options.
#include <cstdint>
#include <string>
#include <vector>

namespace results {

struct Options {
    std::string library;
    std::string csv;
    std::string xlsx;
    std::string html;
    char csvSeparator = ';';
    std::vector<std::string> inputs;
};

enum class Parsed : uint8_t { RUN, HELP, VERSION, UNKNOWN_OPTION, NEEDS_VALUE, NO_INPUT };

// RUN with options filled in; for NEEDS_VALUE and UNKNOWN_OPTION, offending names the argument.
Parsed parseOptions(int argc, char** argv, Options* options, std::string* offending);

}  // namespace results
