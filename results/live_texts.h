#pragma once
// What the live view says to the shell, in English or in Russian as the locale asks.
#include <cstdint>
#include <string>

#include "results/quizres_texts.h"

namespace results {

enum class LiveSay : uint8_t {
    USAGE,             // the live view's usage line, with its line feed
    NO_FOLDER,         // no classroom folder named
    NEEDS_OUTPUT,      // neither --html nor --serve
    BAD_ADDRESS,       // --serve without [ADDRESS:]PORT
    OUTPUT_IN_FOLDER,  // the page would be written into a classroom folder
    CANNOT_SERVE,      // the address cannot be bound
    SERVING,           // before the page's address with its key
};
std::string liveText(Language language, LiveSay say);

}  // namespace results
