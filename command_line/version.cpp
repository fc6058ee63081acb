/*
 * Prints name, release, description and licence; the licence follows the locale, while about must
 * arrive already in that language.
 */
#include "command_line/version.h"

#include "command_line/language.h"
#include "command_line/licence.h"

namespace command_line {

void printVersion(std::FILE* out, const char* name, const char* about) {
    const bool russian = messageLanguage() == Language::RUSSIAN;
    std::fprintf(out, "%s (quiz) %s\n%s\n%s", name, QUIZ_VERSION, about,
                 russian ? RUSSIAN_LICENCE : ENGLISH_LICENCE);
}

}  // namespace command_line
