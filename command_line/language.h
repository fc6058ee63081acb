#pragma once
// The language of the programs' messages to the shell, as the locale names it.
#include <cstdint>

namespace command_line {

enum class Language : uint8_t { ENGLISH, RUSSIAN };

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides (as
// for the C library's messages): Russian for "ru" and "ru_*", "ru.*", "ru@*"; English
// for anything else and when none is set. Null stands for a variable that is not set.
Language languageOf(const char* lcAll, const char* lcMessages, const char* lang);

// The language the environment asks for.
Language messageLanguage();

}  // namespace command_line
