/*
 * Gives a block a second place to go, and when that append fails too, leaves the screen as the
 * last copy until a key is pressed.
 */
#include "runner/unprinted.h"

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "runner/text_append.h"

namespace runner {

bool keepUnprinted(const char* block, uint32_t size, const char* meantFor) {
    // Both NOT_OPENED and NOT_WRITTEN lead to the message below.
    if (appendToFile(UNPRINTED_FILE, block, size) == AppendResult::APPENDED) return true;
    platform::dos::printConsoleText(
        "Результат не записан ни в %s, ни в %s!\nПерепишите его с экрана и нажмите любую "
        "клавишу.\n"_cp866,
        meantFor, UNPRINTED_FILE);
    platform::bios::readKey();
    return false;
}

void sayKeptUnprinted() {
    platform::dos::printConsoleText("Результат сохранён в файле %s\n"_cp866, UNPRINTED_FILE);
}

}  // namespace runner
