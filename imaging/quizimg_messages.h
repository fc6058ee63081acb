#pragma once
// What quizimg says, in Russian when the locale is Russian, in English otherwise; UTF-8.
#include <string>

namespace imaging {

// The help as -h prints it, in the layout of every program's help, and its usage line.
std::string helpText();
std::string usageLine();

enum class Text : int {
    ABOUT,         // one line: what quizimg is
    BAD_ARGUMENT,  // %s: the argument
    MISSING_FILES,
    CANNOT_READ,      // %s: the file, %s: the reason
    NOT_A_PICTURE,    // %s: the file
    DAMAGED,          // %s: the file
    TOO_LARGE,        // %s: the file
    NOT_A_LIBRARY,    // %s: the library
    NO_SUCH_TASK,     // %s: the library, %d: the task
    CANNOT_WRITE,     // %s: the file, %s: the reason
    OUTPUT_IS_INPUT,  // %s: the file, read as the picture or the library
};

const char* text(Text which);

}  // namespace imaging
