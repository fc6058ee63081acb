/*
 * Allocates the block and fills it in one step, handing ownership to the caller.
 */
#include "tests/support/exact_bytes.h"

#include <cstring>

namespace tests_support {

ExactBytes exactCopy(std::string_view bytes) {
    // Left uninitialised, since memcpy overwrites every byte.
    ExactBytes copy{std::make_unique_for_overwrite<uint8_t[]>(bytes.size()),
                    static_cast<uint32_t>(bytes.size())};
    std::memcpy(copy.block.get(), bytes.data(), bytes.size());
    return copy;
}

}  // namespace tests_support
