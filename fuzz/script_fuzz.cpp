// The key script reader: any text is either read into items or refused with the
// number of its first bad line.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::headless::ScriptItem> items;
    std::string error;
    if (!platform::headless::parseScript(text, &items, &error))
        assert(error.starts_with("line ") && "a refused script names its line");
    return 0;
}
