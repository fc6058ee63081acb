// The end-marker search and the append that the results and roster files share, on
// any file: the text is written over the Ctrl-Z bytes that end the file (those within
// its last 500 bytes), or after the end when there are none, after a CR LF when the
// last line lacks one, and nothing before that place changes; a write that fails
// leaves the file as it was.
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

// The file after the append, worked out from the rule alone. End markers that the text
// does not reach stay after the new one, where no reader looks.
std::string afterAppend(std::string bytes) {
    const size_t window = runner::END_MARKER_WINDOW;
    const size_t from = bytes.size() > window ? bytes.size() - window : 0;
    size_t place = bytes.size();
    while (place > from && bytes[place - 1] == static_cast<char>(runner::END_MARKER)) --place;
    std::string text = BLOCK;
    if (place > 0 && bytes[place - 1] != '\n' && bytes[place - 1] != '\r') text = "\r\n" + text;
    return bytes.replace(place, std::min(text.size(), bytes.size() - place), text);
}

runner::AppendResult append(const uint8_t* data, size_t size, uint32_t failingWrite) {
    fuzz::writeInput(RESULTS, data, size);
    const int file = platform::dos::open(RESULTS, platform::dos::OPEN_READ_WRITE);
    assert(file >= 0 && "the results file just written cannot be opened");
    platform::dos::failOneWrite(failingWrite);
    const runner::AppendResult result =
        runner::appendAndClose(file, RESULTS, BLOCK, sizeof BLOCK - 1);
    platform::dos::failOneWrite(0);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetForInput();
    const std::string before(reinterpret_cast<const char*>(data), size);
    const runner::AppendResult appended = append(data, size, 0);
    assert(appended == runner::AppendResult::APPENDED &&
           "an append without a failing write failed");
    assert(fileBytes() == afterAppend(before) && "the text is not in place of the end marker");
    const runner::AppendResult failed = append(data, size, 1);
    assert(failed == runner::AppendResult::NOT_WRITTEN && "a failed write was reported as success");
    assert(fileBytes() == before && "a failed append changed the file");
    return 0;
}
