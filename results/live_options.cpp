/*
 * Reads the arguments in one pass and stops at the first fault, so the options are complete only
 * when the result is RUN. Whether a folder and an output were given is checked after the pass,
 * since they may come in any order.
 */
#include "results/live_options.h"

#include <cstdlib>
#include <string_view>

namespace results {

namespace {

constexpr std::string_view LIVE = "--live";
constexpr long PORT_MAX = 65535;

// [ADDRESS:]PORT into the options; false for no port.
bool readAddress(const std::string& text, LiveOptions* options) {
    // The last colon divides, so the address may hold colons itself: "::1:8080" gives "::1" and
    // 8080. Both "8080" and ":8080" fall back to the loopback address.
    const size_t colon = text.rfind(':');
    const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
    options->address =
        colon == std::string::npos || colon == 0 ? LOOPBACK_ADDRESS : text.substr(0, colon);
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    options->port = static_cast<int>(number);
    // The number must reach the end of the text, so "80x" is refused. The port was stored before
    // this check and counts only when it passes.
    return !port.empty() && *end == '\0' && number >= 0 && number <= PORT_MAX;
}

}  // namespace

bool asksLive(int argc, char** argv) {
    // The search ends at "--", after which "--live" is a folder's name.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
        if (argv[i] == LIVE) return true;
    return false;
}

LiveParsed parseLiveOptions(int argc, char** argv, LiveOptions* options, std::string* offending) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options->folders.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") return LiveParsed::HELP;
        if (arg == LIVE) continue;
        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        *offending = std::string(name);
        if (name != "--html" && name != "--serve") return LiveParsed::UNKNOWN_OPTION;
        std::string value;
        if (equals != std::string_view::npos)
            value = std::string(arg.substr(equals + 1));
        else if (i + 1 < argc)
            value = argv[++i];
        // Both "--html=" and a last "--html" with nothing after it end here.
        if (value.empty()) return LiveParsed::NEEDS_VALUE;
        if (name == "--html") options->html = value;
        if (name == "--serve" && !readAddress(value, options)) return LiveParsed::BAD_ADDRESS;
    }
    if (options->folders.empty()) return LiveParsed::NO_FOLDER;
    // The address tells whether --serve was given, because readAddress never leaves it empty on
    // success; port 0 could not tell, being a valid choice.
    return options->html.empty() && options->address.empty() ? LiveParsed::NEEDS_OUTPUT
                                                             : LiveParsed::RUN;
}

}  // namespace results
