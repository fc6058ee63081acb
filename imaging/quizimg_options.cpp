/*
 * Turns the argument list into Options in one pass from left to right, stopping at the first help
 * or version request or the first bad argument. One helper splits off the value of an option and
 * two others check it, while plain names fill the input, then the output. Options may be partly
 * filled when the result is not RUN.
 */
#include "imaging/quizimg_options.h"

#include <cstdlib>
#include <cstring>

namespace imaging {

namespace {

// Five digits at most keep atoi within int. Signs and spaces are refused but leading zeros are
// not, so 007 gives 7.
bool parseNumber(const std::string& text, int low, int high, int* value) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int number = std::atoi(text.c_str());
    if (number < low || number > high) return false;
    *value = number;
    return true;
}

// LIB.qzl:N, the library's name taken up to its last colon.
bool parsePaletteOf(const std::string& text, Options* options) {
    // C:\LIB.qzl:3 thus gives the library C:\LIB.qzl and task 3.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    options->paletteLibrary = text.substr(0, colon);
    // Tasks count from 0, so 8190 is the last one in a library of MAX_TASKS, 8191.
    return parseNumber(text.substr(colon + 1), 0, 8190, &options->paletteTask);
}

// The value of an option given as "--name value" or "--name=value".
bool optionValue(int argc, char** argv, int* at, const char* name, std::string* value) {
    const size_t length = std::strlen(name);
    const char* argument = argv[*at];
    if (std::strncmp(argument, name, length) != 0) return false;
    if (argument[length] == '=') {
        *value = argument + length + 1;
        return true;
    }
    // A longer name such as --model is not --mode, and ends as an unknown argument.
    if (argument[length] != '\0') return false;
    if (*at + 1 >= argc) {
        // A missing value becomes an empty one, which both value parsers refuse.
        value->clear();
        return true;
    }
    *value = argv[++*at];
    return true;
}

}  // namespace

Parsed parseOptions(int argc, char** argv, Options* options, std::string* error) {
    std::string value;
    int positional = 0;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (argument == "-h" || argument == "--help") return Parsed::SHOW_HELP;
        if (argument == "--version") return Parsed::SHOW_VERSION;
        if (argument == "--no-dither") {
            options->convert.dither = false;
        } else if (optionValue(argc, argv, &at, "--mode", &value)) {
            if (!parseNumber(value, 0, 2, &options->convert.mode)) {
                *error = "--mode " + value;
                return Parsed::BAD;
            }
        } else if (optionValue(argc, argv, &at, "--palette-of", &value)) {
            if (!parsePaletteOf(value, options)) {
                *error = "--palette-of " + value;
                return Parsed::BAD;
            }
        } else if (argument.size() > 1 && argument[0] == '-') {
            *error = argument;
            return Parsed::BAD;
        } else if (positional < 2) {
            (positional++ == 0 ? options->input : options->output) = argument;
        } else {
            *error = argument;
            return Parsed::BAD;
        }
    }
    if (positional < 2) {
        // The empty error tells usage that file names are missing.
        error->clear();
        return Parsed::BAD;
    }
    return Parsed::RUN;
}

}  // namespace imaging
