/*
 * Draws the tasks a student will be put and loads their records one position at a time.
 * chooseTasks fills the table made by allocChoiceTable, and loadTask turns one position into a
 * checked record in memory. When memory is short, loadTask leaves the record's size in the entry,
 * and askAnotherVariant reads it for its message before drawing new tasks. The draws depend only
 * on the seed and the order of the calls, so the same seed over the same library repeats the same
 * choice.
 */
#include "runner/choice.h"

#include <cassert>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "runner/config.h"
#include "runner/graphics_mode.h"
#include "runner/task_library.h"
#include "runner/task_view.h"
#include "runner/teacher_code.h"

namespace runner {

namespace {

// Looks only at the positions before the given one, which must already be filled.
bool takenBefore(const Choice& choice, int position, int16_t task) {
    for (int p = 0; p < position; ++p)
        if (choiceEntry(choice, p).taskIndex == task) return true;
    return false;
}

}  // namespace

// Sets the count even when the allocation fails, so the result must be checked before an entry is
// used.
bool allocChoiceTable(Choice& choice, int16_t manyTask) {
    choice.count = manyTask;
    choice.table =
        platform::memory::allocBlockPlusParagraph(uint32_t{sizeof(ChoiceEntry)} * manyTask);
    return choice.table != platform::memory::NO_BLOCK;
}

// The address is worked out from the block handle on each call. The entry can be changed through a
// const Choice because it lives in that block.
ChoiceEntry& choiceEntry(const Choice& choice, int position) {
    assert(position >= 0 && position < choice.count && "choice position outside the table");
    return reinterpret_cast<ChoiceEntry*>(platform::memory::blockAddress(choice.table))[position];
}

void seedRandom(Choice& choice, uint32_t seed) {
    choice.seed = seed;
}

int drawRandom(Choice& choice) {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The result is bits 16
    // to 30, from 0 to 32767: a seed of 1 becomes 22695478 and yields 346.
    choice.seed = choice.seed * 22695477u + 1u;
    return static_cast<int>((choice.seed >> 16) & 0x7FFF);
}

uint32_t randomState(const Choice& choice) {
    return choice.seed;
}

// Fills the positions from first to the end and leaves earlier ones alone. The usable list must
// hold at least choice.count different tasks, or the redrawing could not end.
void chooseTasks(Choice& choice, const TaskLibrary& taskLibrary, int first) {
    for (int p = first; p < choice.count; ++p) {
        int16_t task = 0;
        do {
            task = taskLibrary.usable[drawRandom(choice) % taskLibrary.usableCount];
        } while (takenBefore(choice, p, task));
        choiceEntry(choice, p).taskIndex = task;
    }
}

LoadedTask loadTask(Runner& run, int position) {
    ChoiceEntry& entry = choiceEntry(run.choice, position);
    LoadedTask loaded;
    uint32_t offset = 0;
    if (locateTask(run.library, entry.taskIndex, &offset, &loaded.size)) {
        loaded.block = platform::memory::allocBlockPlusParagraph(loaded.size);
        if (loaded.block == platform::memory::NO_BLOCK) {
            // Borrows the seconds field to pass the size on. A size of 40000 is stored as -25536
            // and comes back as 40000 through the uint16_t cast in askAnotherVariant.
            entry.seconds = static_cast<int16_t>(loaded.size);
            loaded.result = LoadResult::NO_MEMORY;
            return loaded;
        }
        uint8_t* record = platform::memory::blockAddress(loaded.block);
        // The record counts as loaded only if all its bytes were read and it passes the check for
        // showing.
        if (readLibrary(run.library, static_cast<int32_t>(offset), record, loaded.size) ==
                static_cast<int32_t>(loaded.size) &&
            taskShowable(record, loaded.size)) {
            loaded.result = LoadResult::LOADED;
            return loaded;
        }
        platform::memory::freeBlockWithoutProbe(loaded.block);
        // Cleared so that the caller does not receive a handle to the freed block.
        loaded.block = platform::memory::NO_BLOCK;
    }
    leaveGraphics(run.screen.graphics);  // the message must not lie under the last task's screen
    platform::dos::printConsoleText(
        "Задача %d библиотеки %s изменилась и не может быть показана\n"_cp866, entry.taskIndex,
        run.config.libName);
    return loaded;
}

int askAnotherVariant(Runner& run, int position) {
    const ChoiceEntry& entry = choiceEntry(run.choice, position);
    // The size in bytes as the kilobytes the prompt names, rounded up.
    int kilobytes = (static_cast<uint16_t>(entry.seconds) + 1023) / 1024;
    leaveGraphics(run.screen.graphics);
    platform::dos::printConsoleText(
        "Невозможно выделить %d кбайт памяти для загрузки варианта N %d !\nОсталось всего %ld байт.\n<ESC> - аварийный выход.\nЛюбая другая клавиша - выбрать другой вариант для загрузки.\n"_cp866,
        kilobytes, entry.taskIndex,
        static_cast<long>(uint32_t{platform::memory::freeParagraphs()} * 16));
    // Escape leaves only with the teacher's consent; if that is refused, the loop waits for
    // another key. Any other key goes on to the new draw.
    while (platform::bios::readKey() == platform::bios::KEY_ESC)
        if (teacherAllowsExit(run.config, run.attempts)) return -1;
    // Replaces this position and all later ones; the tasks before it are kept. This follows the
    // message, which still needs the old task number.
    chooseTasks(run.choice, run.library, position);
    return 0;
}

}  // namespace runner
