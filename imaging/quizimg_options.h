#pragma once
// quizimg's command line: the input picture, the output PCX file and the options.
#include <string>

#include "library/picture/convert.h"

namespace imaging {

struct Options {
    std::string input;
    std::string output;
    library::picture::ConvertOptions convert;
    std::string paletteLibrary;  // --palette-of LIB.qzl:N, empty when not given
    int paletteTask = -1;
};

enum class Parsed : uint8_t { RUN, SHOW_HELP, SHOW_VERSION, BAD };

// Reads the arguments; BAD leaves the reason in *error.
Parsed parseOptions(int argc, char** argv, Options* options, std::string* error);

}  // namespace imaging
