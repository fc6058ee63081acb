// The roster as identification reads it: a student who types a number and confirms
// the name found, and one whose number is looked up, denied or missing, who then types
// a name that is appended. The name taken always fits and holds no control byte.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_machine.h"
#include "platform/bios/keyboard.h"
#include "runner/config.h"
#include "runner/roster.h"

namespace {

constexpr const char* ROSTER = "fuzz.nam";
constexpr uint16_t KEY_A = 0x1E41;

// A digit key of the top row: scan codes 2 to 10 for 1 to 9, 11 for 0.
uint16_t digitKey(char digit) {
    const int scan = digit == '0' ? 11 : 1 + (digit - '0');
    return static_cast<uint16_t>(scan << 8 | digit);
}

// Typed digits of number, then the rest. Enter then Esc, three times, ends whatever
// prompt is still open: a line entry, a confirmation or the first key of a line.
std::vector<uint16_t> keysFor(int number, std::vector<uint16_t> rest) {
    std::vector<uint16_t> keys;
    for (char c : std::to_string(number)) keys.push_back(digitKey(c));
    keys.insert(keys.end(), rest.begin(), rest.end());
    for (int i = 0; i < 3; ++i)
        keys.insert(keys.end(), {platform::bios::KEY_ENTER, platform::bios::KEY_ESC});
    return keys;
}

void identify(const std::vector<uint16_t>& keys) {
    runner::RunnerConfig config;
    std::strcpy(config.persons, ROSTER);
    runner::Student student;
    fuzz::typeKeys(keys);
    if (runner::identifyStudent(student, config) != 0) return;
    const char* name = student.studentName;
    assert(std::strlen(name) <= runner::STUDENT_NAME_MAX && "the name overran its field");
    for (const char* c = name; *c; ++c)
        assert(static_cast<uint8_t>(*c) >= ' ' && *c != '\x7F' &&
               "a control byte stayed in the name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetForInput();
    // The typed number comes from the input, so the fuzzer can make lines match it.
    const int number = size > 0 ? 1 + data[0] % 99 : 1;
    fuzz::writeInput(ROSTER, data, size);
    identify(keysFor(number, {platform::bios::KEY_ENTER, platform::bios::KEY_ENTER}));
    fuzz::resetForInput();
    fuzz::writeInput(ROSTER, data, size);
    identify(keysFor(number, {platform::bios::KEY_ENTER, KEY_A, platform::bios::KEY_ENTER,
                              platform::bios::KEY_SPACE}));
    return 0;
}
