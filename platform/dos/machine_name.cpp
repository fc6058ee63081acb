/*
 * Yields a machine name from the one set beforehand or, failing that, from gethostname; both go
 * through the same fallback, cut at the dot and replacement.
 */
#include "platform/dos/machine_name.h"

#include <unistd.h>

#include <cctype>
#include <cstring>

namespace platform::dos {

namespace {

struct MachineName {
    char given[64] = {};  // set by setMachineName, else empty
};

MachineName machine;

}  // namespace

void setMachineName(const char* name) {
    // The last byte is never written and stays NUL, so a longer name is cut but still ended.
    std::strncpy(machine.given, name, sizeof machine.given - 1);
}

void machineName(char* out, uint32_t size) {
    char host[256] = {};
    if (machine.given[0] != '\0')
        std::strcpy(host, machine.given);
    else if (gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    if (host[0] == '\0' || host[0] == '.') std::strcpy(host, "PC");
    uint32_t n = 0;
    for (const char* c = host; *c != '\0' && *c != '.' && n + 1 < size; ++c) {
        // Works on bytes: a two-byte UTF-8 letter becomes "__".
        const auto byte = static_cast<unsigned char>(*c);
        const bool plain = byte < 0x80 && (std::isalnum(byte) != 0 || byte == '-' || byte == '_');
        out[n++] = plain ? *c : '_';
    }
    out[n] = '\0';
}

}  // namespace platform::dos
