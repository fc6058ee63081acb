// quizimg: a picture file made into the 16-colour PCX file the task editor imports.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "command_line/version.h"
#include "imaging/quizimg_messages.h"
#include "imaging/quizimg_options.h"
#include "imaging/task_palette.h"
#include "library/host_files.h"
#include "library/picture/decode.h"
#include "library/picture/pcx_encode.h"

namespace {

// The values are the exit statuses that the help text promises, so the two must change together.
// EXIT_WRITTEN also serves as the answer to go on from takeTaskPalette.
constexpr int EXIT_WRITTEN = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

namespace picture = library::picture;
using imaging::Text;
using imaging::text;

// An empty argument means that the files are missing, not that one argument was wrong. The
// bad-argument text has no line end of its own, so one is added before the usage line.
int usage(const std::string& argument) {
    if (argument.empty())
        std::fprintf(stderr, "%s\n", text(Text::MISSING_FILES));
    else
        std::fprintf(stderr, text(Text::BAD_ARGUMENT), argument.c_str());
    if (!argument.empty()) std::fputc('\n', stderr);
    std::fputs(imaging::usageLine().c_str(), stderr);
    return EXIT_USAGE;
}

// Passes file and reason to every format; printf ignores the reason when the text has one %s. A
// text with another kind of placeholder, such as NO_SUCH_TASK with its %d, must not go through
// here.
int refuse(Text which, const std::string& file, const std::string& reason = "") {
    std::fprintf(stderr, text(which), file.c_str(), reason.c_str());
    std::fputc('\n', stderr);
    return EXIT_FAILED;
}

// Called only after decoding has failed; any result not named here is reported as damage.
Text refusalOf(picture::Decoded decoded) {
    switch (decoded) {
        case picture::Decoded::UNKNOWN_FORMAT:
            return Text::NOT_A_PICTURE;
        case picture::Decoded::TOO_LARGE:
            return Text::TOO_LARGE;
        default:
            return Text::DAMAGED;
    }
}

// The rule of --palette-of into options; 0, or the exit code after the message.
int takeTaskPalette(imaging::Options& options) {
    // Without the option the conversion rule stays as the parser left it.
    if (options.paletteLibrary.empty()) return EXIT_WRITTEN;
    std::string reason;
    switch (imaging::taskPaletteRule(options.paletteLibrary, options.paletteTask,
                                     &options.convert.rule, &reason)) {
        case imaging::TaskPalette::OK:
            return EXIT_WRITTEN;
        case imaging::TaskPalette::CANNOT_READ:
            return refuse(Text::CANNOT_READ, options.paletteLibrary, reason);
        case imaging::TaskPalette::NOT_A_LIBRARY:
            return refuse(Text::NOT_A_LIBRARY, options.paletteLibrary);
        case imaging::TaskPalette::NO_SUCH_TASK:
            std::fprintf(stderr, text(Text::NO_SUCH_TASK), options.paletteLibrary.c_str(),
                         options.paletteTask);
            std::fputc('\n', stderr);
            return EXIT_FAILED;
    }
    // Reached only by a value that none of the cases names.
    return EXIT_FAILED;
}

// Checks the names, takes the palette, then reads, decodes and converts; the output is written
// last, so a refusal at an earlier step leaves an existing file as it was.
int convertFile(imaging::Options& options) {
    // The PCX named as the picture or the library read would destroy it.
    for (const std::string* read : {&options.input, &options.paletteLibrary}) {
        // The library name is empty when the option was not given. A clash of names counts as
        // wrong arguments, so the status is 2 and not the 1 that refuse returns.
        if (!read->empty() && library::sameFile(options.output, *read)) {
            refuse(Text::OUTPUT_IS_INPUT, options.output);
            return EXIT_USAGE;
        }
    }
    // Must precede convertPicture, which uses the rule stored in options.
    if (const int refused = takeTaskPalette(options); refused != EXIT_WRITTEN) return refused;
    std::vector<uint8_t> bytes;
    std::string reason;
    const library::Read read =
        library::readWholeFile(options.input, picture::MAX_FILE_BYTES, &bytes, &reason);
    // The byte limit here and the decoder's own limit share one message, which names both.
    if (read == library::Read::TOO_LARGE) return refuse(Text::TOO_LARGE, options.input);
    if (read != library::Read::OK) return refuse(Text::CANNOT_READ, options.input, reason);
    picture::RgbaImage image;
    const picture::Decoded decoded = picture::decodePicture(bytes.data(), bytes.size(), &image);
    if (decoded != picture::Decoded::OK) return refuse(refusalOf(decoded), options.input);
    const picture::IndexedPicture converted = picture::convertPicture(image, options.convert);
    if (!library::replaceFile(options.output, picture::encodePcx(converted), &reason))
        return refuse(Text::CANNOT_WRITE, options.output, reason);
    return EXIT_WRITTEN;
}

}  // namespace

int main(int argc, char** argv) {
    imaging::Options options;
    std::string argument;
    // Requested help and version go to stdout with status 0; the usage line after a wrong argument
    // goes to stderr with status 2.
    switch (imaging::parseOptions(argc, argv, &options, &argument)) {
        case imaging::Parsed::SHOW_HELP:
            std::fputs(imaging::helpText().c_str(), stdout);
            return EXIT_WRITTEN;
        case imaging::Parsed::SHOW_VERSION:
            command_line::printVersion(stdout, "quizimg", text(Text::ABOUT));
            return EXIT_WRITTEN;
        case imaging::Parsed::BAD:
            return usage(argument);
        case imaging::Parsed::RUN:
            break;
    }
    return convertFile(options);
}
