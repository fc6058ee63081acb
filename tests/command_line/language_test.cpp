// The locale's language: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides, and only a Russian locale name gives Russian.
#include "command_line/language.h"

#include <gtest/gtest.h>

namespace {

using command_line::Language;

// A null pointer is a variable that is not set, "" one that is set but empty; languageOf has to
// pass over both.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

TEST(LanguageTest, TheFirstSetLocaleVariableNamesTheLanguage) {
    // The rows with LANG alone settle where the language code ends: "ru" by itself or before _, .
    // or @ is Russian, "rux_XX" is not. The later rows settle precedence: a set variable decides
    // even when it is not Russian, so LC_MESSAGES "C" beats LANG "ru_RU.UTF-8".
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, Language::ENGLISH},
        {nullptr, nullptr, "ru_RU.UTF-8", Language::RUSSIAN},
        {nullptr, nullptr, "ru", Language::RUSSIAN},
        {nullptr, nullptr, "ru.KOI8-R", Language::RUSSIAN},
        {nullptr, nullptr, "ru@petr1708", Language::RUSSIAN},
        {nullptr, nullptr, "ru_UA.UTF-8", Language::RUSSIAN},
        {nullptr, nullptr, "en_US.UTF-8", Language::ENGLISH},
        {nullptr, nullptr, "C.UTF-8", Language::ENGLISH},
        {nullptr, nullptr, "rux_XX", Language::ENGLISH},
        {nullptr, nullptr, "", Language::ENGLISH},
        {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", Language::RUSSIAN},
        {nullptr, "C", "ru_RU.UTF-8", Language::ENGLISH},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::ENGLISH},
        {"ru_RU.UTF-8", "C", "C", Language::RUSSIAN},
        {"", "", "ru_RU.UTF-8", Language::RUSSIAN},
    };
    for (const LocaleCase& c : cases) {
        // A null char pointer must not be streamed, so the message replaces it with a word.
        EXPECT_EQ(command_line::languageOf(c.lcAll, c.lcMessages, c.lang), c.expected)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

}  // namespace
