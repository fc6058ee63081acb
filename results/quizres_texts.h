#pragma once
// What quizres says to the shell, in English or in Russian as the locale asks: the
// help, and the messages on standard error about files and damaged blocks. UTF-8.
#include <cstdint>
#include <string>

#include "command_line/language.h"
#include "results/block_scanner.h"

namespace results {

using command_line::Language;

// The whole help; its first line is the usage line.
std::string helpText(Language language);
std::string usageLine(Language language);
// The help's second line: what the program is.
std::string aboutLine(Language language);

// "damaged block skipped: ..." or "text that is not a results block skipped", for
// the problem found in a file; the caller puts the file and line before it.
std::string problemText(Language language, const ScanEvent& event);

enum class Say : uint8_t {
    CANNOT_READ,           // a results file or the library cannot be read
    CANNOT_WRITE,          // an output cannot be written
    NO_BLOCK,              // no block in any file
    NONE_SELECTED,         // no block of the class and dates chosen
    NOT_A_LIBRARY,         // --library names no task library
    OUTPUT_IS_INPUT,       // an output would overwrite a results file
    OUTPUT_IS_LIBRARY,     // an output would overwrite the task library
    OUTPUT_TWICE,          // two outputs name one file
    OUTPUT_HOLDS_RESULTS,  // an output names a file of results blocks
    OUTPUT_HOLDS_LIBRARY,  // an output names a task library
    NO_RESULTS_FILE,       // no results file named
    NEEDS_VALUE,           // an option without its file name
    BAD_DATE,              // --from or --to without a date
    UNKNOWN_OPTION,
};
std::string sayText(Language language, Say say);
// That the blocks hold tests of these lengths ("3, 10"), each shown apart.
std::string testsApartText(Language language, const std::string& lengths);

}  // namespace results
