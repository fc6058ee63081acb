/*
 * Checks a typed code against the hash held in the configuration. An empty stored string means
 * that no code is set, and then leaving is allowed without a question.
 */
#include "runner/teacher_code.h"

#include <sodium.h>

#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "runner/config.h"

namespace runner {

namespace {

static_assert(TEACHER_CODE_MAX + 1 >= crypto_pwhash_STRBYTES, "the stored hash must fit");

}  // namespace

bool teacherCodeSet() {
    return config.teacherCode[0] != '\0';
}

bool isTeacherCode(char* code, int length) {
    // The length test comes first, so -1 and 0 are turned away before the conversion to an
    // unsigned length.
    const bool right = length > 0 && sodium_init() >= 0 &&
                       crypto_pwhash_str_verify(config.teacherCode, code,
                                                static_cast<unsigned long long>(length)) == 0;
    // Runs whatever the outcome, over the whole buffer rather than just the typed length.
    sodium_memzero(code, static_cast<size_t>(CODE_INPUT_MAX) + 1);
    return right;
}

bool teacherAllowsExit() {
    if (!teacherCodeSet()) return true;
    platform::dos::printConsoleText("%s", "\nКод учителя: "_cp866);
    char code[CODE_INPUT_MAX + 1];
    const int length = platform::dos::readMaskedConsoleLine(code, CODE_INPUT_MAX);
    platform::dos::printConsoleText("\n");
    const bool right = isTeacherCode(code, length);
    if (!right) platform::bios::bell();
    return right;
}

}  // namespace runner
