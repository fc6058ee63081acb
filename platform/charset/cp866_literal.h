#pragma once
// CP866 string literals written as UTF-8 in the source: "Выход"_cp866 is a
// NUL-terminated CP866 array made at compile time, so texts read as they are shown.
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::charset {

// Number of code points in a UTF-8 literal, without its NUL.
template <size_t N>
consteval size_t codePointCount(const char (&text)[N]) {
    size_t count = 0;
    for (size_t i = 0; i + 1 < N; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

constexpr int byteOf(uint32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp >= 0x410 && cp <= 0x42F) return static_cast<int>(0x80 + (cp - 0x410));  // А-Я
    if (cp >= 0x430 && cp <= 0x43F) return static_cast<int>(0xA0 + (cp - 0x430));  // а-п
    if (cp >= 0x440 && cp <= 0x44F) return static_cast<int>(0xE0 + (cp - 0x440));  // р-я
    constexpr uint32_t box[48] = {0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
                                  0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
                                  0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
                                  0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
                                  0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
                                  0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    for (int i = 0; i < 48; ++i)
        if (box[i] == cp) return 0xB0 + i;
    constexpr uint32_t tail[16] = {0x401, 0x451,  0x404, 0x454,  0x407,  0x457, 0x40E,  0x45E,
                                   0xB0,  0x2219, 0xB7,  0x221A, 0x2116, 0xA4,  0x25A0, 0xA0};
    for (int i = 0; i < 16; ++i)
        if (tail[i] == cp) return 0xF0 + i;
    return -1;
}

template <size_t N>
struct Utf8Text {
    char bytes[N]{};
    consteval Utf8Text(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

template <Utf8Text S>
consteval auto encode() {
    std::array<char, codePointCount(S.bytes) + 1> out{};
    size_t o = 0;
    for (size_t i = 0; i + 1 < sizeof(S.bytes);) {
        auto b = static_cast<unsigned char>(S.bytes[i]);
        uint32_t cp = b;
        size_t len = 1;
        if (b >= 0xF0) {
            cp = b & 0x07u;
            len = 4;
        } else if (b >= 0xE0) {
            cp = b & 0x0Fu;
            len = 3;
        } else if (b >= 0xC0) {
            cp = b & 0x1Fu;
            len = 2;
        }
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(S.bytes[i + k]) & 0x3Fu);
        int byte = byteOf(cp);
        if (byte < 0) throw "character outside CP866";  // a compile error, never run
        out[o++] = static_cast<char>(byte);
        i += len;
    }
    return out;
}

template <Utf8Text S>
inline constexpr auto LITERAL = encode<S>();

}  // namespace platform::charset

// "Текст"_cp866 gives a const char* to the CP866 bytes, NUL-terminated.
template <platform::charset::Utf8Text S>
constexpr const char* operator""_cp866() {
    return platform::charset::LITERAL<S>.data();
}
