// The end-marker search and the append that the results and roster files share, on
// any file: the text is written over the first Ctrl-Z within the last 500 bytes, or
// after the end when there is none, and nothing before that place changes; a write
// that fails leaves the file as it was.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_machine.h"
#include "platform/dos/files.h"
#include "runner/text_append.h"
#include "runner/text_reading.h"

namespace {

constexpr const char* RESULTS = "fuzz.res";
constexpr char BLOCK[] = "╔═════╗ 12 из 20\r\n\x1A";

std::string fileBytes() {
    std::ifstream in(RESULTS, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The file after the append, worked out from the rule alone. Bytes after the old
// marker that the text does not reach stay, beyond the new marker, as DOS leaves them.
std::string afterAppend(std::string bytes) {
    const size_t window = runner::END_MARKER_WINDOW;
    const size_t from = bytes.size() > window ? bytes.size() - window : 0;
    size_t place = bytes.find(static_cast<char>(runner::END_MARKER), from);
    if (place == std::string::npos) place = bytes.size();
    const std::string text = BLOCK;
    return bytes.replace(place, std::min(text.size(), bytes.size() - place), text);
}

int append(const uint8_t* data, size_t size, uint32_t failingWrite) {
    fuzzmachine::writeInput(RESULTS, data, size);
    const int file = dos::open(RESULTS, dos::OPEN_READ_WRITE);
    assert(file >= 0 && "the results file just written cannot be opened");
    dos::failOneWrite(failingWrite);
    const int result = runner::appendText(file, BLOCK, sizeof BLOCK - 1);
    dos::failOneWrite(0);
    dos::close(file);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmachine::resetForInput();
    const std::string before(reinterpret_cast<const char*>(data), size);
    const int appended = append(data, size, 0);
    assert(appended == 0 && "an append without a failing write failed");
    assert(fileBytes() == afterAppend(before) && "the text is not in place of the end marker");
    const int failed = append(data, size, 1);
    assert(failed == -1 && "a failed write was reported as success");
    assert(fileBytes() == before && "a failed append changed the file");
    return 0;
}
