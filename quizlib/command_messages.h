#pragma once
// What the commands share: their messages on the console, and the library read for a
// command that only looks at it.
#include <string>

#include "quizlib/library_change.h"
#include "quizlib/library_image.h"
#include "quizlib/quizlib_texts.h"

namespace quizlib {

// Prints a saying with a file and, where it takes one, a reason, on standard error.
void tell(Language language, Say which, const std::string& file, const std::string& reason = "");
// Reads the library at path; false after the message.
bool openLibrary(const std::string& path, Language language, LibraryImage* image);
// The message and exit code of a change's result.
int changeResult(Changed changed, const std::string& path, const std::string& reason,
                 Language language);
// Whether the output names the library read (by any name); true after the message.
bool outputIsLibrary(const std::string& output, const std::string& library, Language language);
// A task number of an argument, or -1 when it is none.
int taskNumber(const std::string& argument);

}  // namespace quizlib
