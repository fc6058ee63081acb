// The CP866 table: 0x00-0x1F and 0x7F as the IBM PC symbols, 0x80-0xFF Cyrillic,
// box drawing and the signs after ё.
#include "platform/charset/cp866.h"

namespace platform::charset {

namespace {

// Converts between CP866 bytes and Unicode with two tables indexed by byte, LOW for 0x00-0x1F and
// HIGH for 0x80-0xFF. The way back searches the same tables, so both directions follow one source.
// The string functions add UTF-8 on top: appendUtf8 writes it, and nextCodePoint reads it for both
// fromUtf8 and decodeUtf8, which differ in how they treat bad input.
constexpr uint32_t LOW[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                              0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                              0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                              0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Needs its own constant because 0x7F sits in neither table, while its neighbours below map to
// themselves.
constexpr uint32_t HOUSE = 0x2302;  // 0x7F

// The position is the byte minus 0x80, so the order must not change. The small letters are split:
// а-п fill 0xA0-0xAF, the box drawing 0xB0-0xDF, and р-я follow at 0xE0.
constexpr uint32_t HIGH[128] = {
    // А-Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // а-п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F,
    // shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // р-я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
    // Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ and the no-break space
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0};

// The bytes toUtf8 passes through; glyphsToUtf8 does not ask, so there 0x0D becomes U+266A.
bool keptAsControl(uint8_t byte) {
    return byte == '\r' || byte == '\n' || byte == '\t' || byte == '\a' || byte == '\b';
}

// Writes at most three bytes, enough because no table entry exceeds 0xFFFF. U+0410 becomes D0 90,
// and U+2551 becomes E2 95 91.
void appendUtf8(std::string* out, uint32_t cp) {
    if (cp < 0x80) {
        *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out += static_cast<char>(0xC0 | (cp >> 6));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (cp >> 12));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr uint32_t REPLACEMENT = 0xFFFD;

// Decodes one UTF-8 sequence at text[*at]; a malformed byte gives REPLACEMENT and moves one on.
uint32_t nextCodePoint(const std::string& text, size_t* at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(*at);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    // Length 0 is a stray continuation byte or a lead of 0xF8 and up; the other case is a sequence
    // cut off by the end of the text. Moving on by one byte keeps the callers' loops from standing
    // still.
    if (length == 0 || *at + length > text.size()) {
        ++*at;
        return REPLACEMENT;
    }
    // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        // Only the lead is skipped, so the byte that broke the sequence is read afresh: D0 41
        // gives REPLACEMENT and then 'A'.
        if ((byte(*at + k) & 0xC0) != 0x80) {
            ++*at;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (byte(*at + k) & 0x3F);
    }
    *at += length;
    return cp;
}

}  // namespace

uint32_t toUnicode(uint8_t byte) {
    if (byte < 0x20) return LOW[byte];
    if (byte == 0x7F) return HOUSE;
    if (byte < 0x80) return byte;
    return HIGH[byte - 0x80];
}

// Codes below 0x80 return unchanged, controls included, so U+000D and U+266A both give 0x0D.
int fromUnicode(uint32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    for (int i = 0; i < 128; ++i) {
        if (HIGH[i] == codePoint) return 0x80 + i;
    }
    // Starts at 1 because LOW[0] is the space, which has already been returned as 0x20.
    for (int i = 1; i < 32; ++i) {
        if (LOW[i] == codePoint) return i;
    }
    return codePoint == HOUSE ? 0x7F : -1;
}

std::string toUtf8(const char* text, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        auto byte = static_cast<uint8_t>(text[i]);
        appendUtf8(&out, keptAsControl(byte) ? byte : toUnicode(byte));
    }
    return out;
}

std::string glyphsToUtf8(const char* text, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) appendUtf8(&out, toUnicode(static_cast<uint8_t>(text[i])));
    return out;
}

std::string fromUtf8(const std::string& utf8) {
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        int byte = fromUnicode(nextCodePoint(utf8, &at));
        // A well-formed character without a CP866 byte gives one '?', while a malformed sequence
        // may give one for each of its bytes.
        out += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

bool decodeUtf8(const std::string& utf8, std::vector<uint32_t>* codePoints) {
    size_t at = 0;
    while (at < utf8.size()) {
        size_t from = at;
        uint32_t cp = nextCodePoint(utf8, &at);
        // U+FFFD may also be written in the text itself, as EF BF BD; only a REPLACEMENT that does
        // not come from those bytes marks an error.
        bool malformed = cp == REPLACEMENT && utf8.compare(from, 3, "\xEF\xBF\xBD") != 0;
        // Code points decoded before the bad byte stay in *codePoints, which is appended to and
        // never cleared here.
        if (malformed) return false;
        codePoints->push_back(cp);
    }
    return true;
}

}  // namespace platform::charset
