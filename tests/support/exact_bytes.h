#pragma once
// Bytes copied into a heap block of exactly their size, for the readers of bytes in
// memory: a std::string has spare room and a terminator after its bytes, so a read a
// few bytes past the end goes unseen there, while the sanitizers see it past this block.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tests_support {

struct ExactBytes {
    std::unique_ptr<uint8_t[]> block;
    uint32_t size = 0;

    const uint8_t* data() const { return block.get(); }
    std::string_view view() const { return {reinterpret_cast<const char*>(block.get()), size}; }
};

ExactBytes exactCopy(std::string_view bytes);

}  // namespace tests_support
