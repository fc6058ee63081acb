/*
 * Puts the outcome of library operations into words for the commands: an outcome becomes a message
 * on standard error in the user's language, and a result the command can act on. The message goes
 * out here, so a caller that gets a failure back only has to stop.
 */
#include "quizlib/command_messages.h"

#include <cstdio>

#include "library/host_files.h"
#include "quizlib/commands.h"

namespace quizlib {

// Both strings are passed whatever the message; printf ignores arguments that its format does not
// use.
void tell(Language language, Say which, const std::string& file, const std::string& reason) {
    std::fprintf(stderr, sayText(which, language), file.c_str(), reason.c_str());
}

bool openLibrary(const std::string& path, Language language, LibraryImage* image) {
    std::string reason;
    switch (readLibrary(path, image, &reason)) {
        case Opened::OK:
            return true;
        case Opened::MISSING:
            tell(language, Say::NO_LIBRARY, path);
            return false;
        case Opened::CANNOT_READ:
            tell(language, Say::CANNOT_READ, path, reason);
            return false;
        case Opened::NOT_A_LIBRARY:
            break;
    }
    tell(language, Say::NOT_A_LIBRARY, path);
    return false;
}

// Gives the exit code for a change and prints what went wrong; the success message is left to the
// command.
int changeResult(Changed changed, const std::string& path, const std::string& reason,
                 Language language) {
    switch (changed) {
        case Changed::DONE:
            return EXIT_DONE;
        // The user is told, yet the command still counts as done.
        case Changed::UNCONFIRMED:
            tell(language, Say::UNCONFIRMED, path);
            return EXIT_DONE;
        // Silent, because the callback that refused the change has printed its own message.
        case Changed::REFUSED:
            return EXIT_FAILED;
        case Changed::BUSY:
            tell(language, Say::BUSY, path);
            return EXIT_FAILED;
        case Changed::NO_LOCK:
            tell(language, Say::NO_LOCK, path);
            return EXIT_FAILED;
        case Changed::MISSING:
            tell(language, Say::NO_LIBRARY, path);
            return EXIT_FAILED;
        case Changed::CANNOT_READ:
            tell(language, Say::CANNOT_READ, path, reason);
            return EXIT_FAILED;
        case Changed::NOT_A_LIBRARY:
            tell(language, Say::NOT_A_LIBRARY, path);
            return EXIT_FAILED;
        case Changed::TOO_MANY_TASKS:
            tell(language, Say::TOO_MANY_TASKS, path);
            return EXIT_FAILED;
        case Changed::CANNOT_WRITE:
            break;
    }
    tell(language, Say::CANNOT_WRITE, path, reason);
    return EXIT_FAILED;
}

// True means the command must stop, with the message already printed. The library's path travels
// in the reason's place.
bool outputIsLibrary(const std::string& output, const std::string& library, Language language) {
    if (!library::sameFile(output, library)) return false;
    tell(language, Say::OUTPUT_IS_LIBRARY, output, library);
    return true;
}

int taskNumber(const std::string& argument) {
    // Five digits at most keep the value to 99999, so stoi cannot overflow. Signs and blanks fail
    // the digit check, which leaves -1 free to mean no number; "007" is read as 7.
    if (argument.empty() || argument.size() > 5) return -1;
    for (char c : argument)
        if (c < '0' || c > '9') return -1;
    return std::stoi(argument);
}

}  // namespace quizlib
