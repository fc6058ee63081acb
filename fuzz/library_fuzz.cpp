// The readers of a task library file: the editor's check and sequential read of each
// task, drawn as the editor draws it; the runner's start-up check of every task in the
// file, held against its in-place walk and drawing of each task read whole; and the walk
// of the whole input taken as one record. Memory read for a task must all be given back.
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "editor/task/library_commands.h"
#include "editor/task/library_hooks.h"
#include "editor/task/task_state.h"
#include "fuzz/fuzz_machine.h"
#include "library/directory.h"
#include "platform/bios/keyboard.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "runner/task_library.h"
#include "runner/task_view.h"

namespace {

constexpr const char* LIBRARY = "fuzz.qzl";
constexpr int TASKS_READ = 16;  // a long directory adds nothing but time

editor::task::Editor editorState;  // the editor reading the tasks, kept from input to input

void openGraphics(int mode) {
    int driver = mode == platform::gfx::MODE_VGA_480 ? platform::gfx::VGA : platform::gfx::EGA;
    platform::gfx::close();
    platform::gfx::open(&driver, &mode, "");
    assert(platform::gfx::result() == platform::gfx::OK &&
           "graphics did not open in a task's mode");
}

// A message box waits for a key: Esc closes it.
void readTaskAsEditor(int handle, const library::TaskDirectory& directory, int k) {
    fuzz::typeKeys({platform::bios::KEY_ESC});
    if (editor::task::readTaskAt(editorState, handle, directory, k))
        editor::task::redrawTask(editorState);
    editor::task::resetTask(editorState);
}

void readAsEditor() {
    editor::task::openDisplayMode(editorState, platform::gfx::MODE_EGA_350);
    editor::shell::setDisplayMetrics(editorState.ui.style, platform::gfx::MODE_EGA_350);
    platform::memory::probeFreeMemory();
    const uint16_t paragraphsBefore = platform::memory::freeParagraphs();
    const int handle = platform::dos::open(LIBRARY, platform::dos::OPEN_READ);
    library::TaskDirectory directory;
    fuzz::typeKeys({platform::bios::KEY_ESC});
    if (library::checkLibrary(handle, &directory) == 0)
        for (int k = 0; k < directory.taskCount && k < TASKS_READ; ++k)
            readTaskAsEditor(handle, directory, k);
    platform::dos::close(handle);
    platform::memory::probeFreeMemory();
    assert(platform::memory::freeParagraphs() == paragraphsBefore &&
           "reading tasks kept memory blocks");
}

bool drawAsRunner(const uint8_t* record, uint32_t size) {
    if (!runner::taskShowable(record, size)) return false;
    const runner::TaskView task = runner::viewTask(record, size);
    openGraphics(task.mode);
    runner::drawTask(task, runner::taskFont(task.mode));
    return true;
}

// Reads task index whole and draws it when it can be put: 1 when it was, 0 when not, -1
// when there is no memory to read it into.
int loadAsRunner(const runner::TaskLibrary& checked, int index) {
    uint32_t offset = 0;
    uint32_t size = 0;
    if (!runner::locateTask(checked, index, &offset, &size)) return 0;
    const platform::memory::BlockRef block = platform::memory::allocBlockPlusParagraph(size);
    if (block == platform::memory::NO_BLOCK) return -1;
    uint8_t* record = platform::memory::blockAddress(block);
    const int shown = runner::readLibrary(checked, static_cast<int32_t>(offset), record, size) ==
                          static_cast<int32_t>(size) &&
                      drawAsRunner(record, size);
    platform::memory::freeBlockWithoutProbe(block);
    return shown;
}

// The start-up check, which reads a little of each record in the file, takes a task
// exactly when its record read whole walks and can be put.
void readAsRunner() {
    static runner::TaskLibrary checked;  // a record too large for the stack of every input
    checked = {};
    runner::StartupReport report;
    runner::openTaskLibrary(checked, report, "QUIZCONF", LIBRARY);
    int next = 0;  // in the list of usable tasks
    for (int k = 0; k < checked.directory.taskCount && k < TASKS_READ; ++k) {
        const bool usable = next < checked.usableCount && checked.usable[next] == k;
        next += usable;
        const int shown = loadAsRunner(checked, k);
        assert((shown < 0 || shown == usable) && "the start-up check and the walk disagree");
    }
    if (checked.file >= 0) platform::dos::close(checked.file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startOnce();
    editor::task::openDisplayMode(editorState, platform::gfx::MODE_EGA_350);
    editorState.ui.style.smallFontId = static_cast<int16_t>(platform::gfx::registerSmallFont());
    editor::task::installLibraryHandlers(editorState.ui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetForInput();
    fuzz::writeInput(LIBRARY, data, size);
    readAsEditor();
    readAsRunner();
    drawAsRunner(data, static_cast<uint32_t>(size));
    platform::gfx::close();
    return 0;
}
