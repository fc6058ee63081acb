/*
 * Picks the message language from the first locale variable that holds text.
 */
#include "command_line/language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace command_line {

Language languageOf(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || value[0] == '\0') continue;
        // The third character must end the language code: "ru_RU.UTF-8" is Russian, while "rue" is
        // English.
        const bool russian = std::strncmp(value, "ru", 2) == 0 &&
                             (value[2] == '\0' || std::strchr("_.@", value[2]) != nullptr);
        return russian ? Language::RUSSIAN : Language::ENGLISH;
    }
    return Language::ENGLISH;
}

Language messageLanguage() {
    return languageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace command_line
