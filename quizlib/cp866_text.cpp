/*
 * Decodes the whole text first, then maps it one code point at a time while tracking the matching
 * byte offset in the UTF-8 source.
 */
#include "quizlib/cp866_text.h"

#include <vector>

#include "platform/charset/cp866.h"

namespace quizlib {

bool toCp866(const std::string& utf8, std::string* cp866, std::string* missing) {
    std::vector<uint32_t> codePoints;
    cp866->clear();
    if (!platform::charset::decodeUtf8(utf8, &codePoints)) {
        missing->assign(1, '?');
        return false;
    }
    size_t at = 0;
    for (uint32_t codePoint : codePoints) {
        // Control characters below 0x20 are refused, tab included; only the line feed passes.
        const int byte = codePoint == '\n'  ? '\n'
                         : codePoint < 0x20 ? -1
                                            : platform::charset::fromUnicode(codePoint);
        // Bytes this code point took in the source, 3 for U+20AC, so a refused character is cut
        // out whole.
        const size_t length = codePoint < 0x80      ? 1
                              : codePoint < 0x800   ? 2
                              : codePoint < 0x10000 ? 3
                                                    : 4;
        if (byte < 0) {
            *missing = utf8.substr(at, length);
            return false;
        }
        *cp866 += static_cast<char>(byte);
        at += length;
    }
    return true;
}

}  // namespace quizlib
