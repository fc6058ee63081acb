#pragma once
// The live view's command line: quizres --live FOLDER... [--html OUT.html]
// [--serve [ADDRESS:]PORT], each option's value as the next argument or after '='.
#include <cstdint>
#include <string>
#include <vector>

namespace results {

// The address served when --serve names only a port.
constexpr const char* LOOPBACK_ADDRESS = "127.0.0.1";

struct LiveOptions {
    std::vector<std::string> folders;
    std::string html;
    std::string address;  // empty without --serve
    int port = 0;         // 0: any free one
};

// Whether the command line asks for the live view.
bool asksLive(int argc, char** argv);

enum class LiveParsed : uint8_t {
    RUN,
    HELP,
    UNKNOWN_OPTION,
    NEEDS_VALUE,
    BAD_ADDRESS,
    NO_FOLDER,
    NEEDS_OUTPUT
};

// RUN with options filled in; for UNKNOWN_OPTION, NEEDS_VALUE and BAD_ADDRESS,
// offending names the argument.
LiveParsed parseLiveOptions(int argc, char** argv, LiveOptions* options, std::string* offending);

}  // namespace results
