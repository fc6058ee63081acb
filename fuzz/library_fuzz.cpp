// The readers of a task library file: the editor's check and sequential read of each
// task, drawn as the editor draws it; the runner's start-up check of every task and
// its in-place walk and drawing of each task it would put; and the walk of the whole
// input taken as one record. Memory read for a task must all be given back.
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

editor::Editor editorState;  // the editor reading the tasks, kept from input to input

void openGraphics(int mode) {
    int driver = mode == gfx::MODE_VGA_480 ? gfx::VGA : gfx::EGA;
    gfx::close();
    gfx::open(&driver, &mode, "");
    assert(gfx::result() == gfx::OK && "graphics did not open in a task's mode");
}

// A message box waits for a key: Esc closes it.
void readTaskAsEditor(int handle, const library::TaskDirectory& directory, int k) {
    fuzzmachine::typeKeys({bios::KEY_ESC});
    if (libcmd::readTaskAt(editorState, handle, directory, k)) model::redrawTask(editorState);
    model::resetTask(editorState);
}

void readAsEditor() {
    model::openDisplayMode(editorState, gfx::MODE_EGA_350);
    text::setDisplayMetrics(editorState.ui.style, gfx::MODE_EGA_350);
    memory::probeFreeMemory();
    const uint16_t paragraphsBefore = memory::freeParagraphs();
    const int handle = dos::open(LIBRARY, dos::OPEN_READ);
    library::TaskDirectory directory;
    fuzzmachine::typeKeys({bios::KEY_ESC});
    if (library::checkLibrary(handle, &directory) == 0)
        for (int k = 0; k < directory.taskCount && k < TASKS_READ; ++k)
            readTaskAsEditor(handle, directory, k);
    dos::close(handle);
    memory::probeFreeMemory();
    assert(memory::freeParagraphs() == paragraphsBefore && "reading tasks kept memory blocks");
}

void drawAsRunner(const uint8_t* record, uint32_t size) {
    if (!runner::taskShowable(record, size)) return;
    const runner::TaskView task = runner::viewTask(record, size);
    openGraphics(task.mode);
    runner::useTaskFont(task.mode);
    runner::drawTask(task);
}

void loadAsRunner(int index) {
    uint32_t offset = 0;
    uint32_t size = 0;
    if (!runner::locateTask(index, &offset, &size)) return;
    const memory::BlockRef block = memory::allocBlockPlusParagraph(size);
    if (block == memory::NO_BLOCK) return;
    uint8_t* record = memory::blockAddress(block);
    if (runner::readLibrary(static_cast<int32_t>(offset), record, size) ==
        static_cast<int32_t>(size))
        drawAsRunner(record, size);
    memory::freeBlockWithoutProbe(block);
}

void readAsRunner() {
    runner::taskLibrary = {};
    if (runner::openTaskLibrary("QUIZCONF", LIBRARY) == 0)
        for (int i = 0; i < runner::taskLibrary.usableCount && i < TASKS_READ; ++i)
            loadAsRunner(runner::taskLibrary.usable[i]);
    if (runner::taskLibrary.file >= 0) dos::close(runner::taskLibrary.file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzmachine::startOnce();
    model::openDisplayMode(editorState, gfx::MODE_EGA_350);
    editorState.ui.style.smallFontId = static_cast<int16_t>(gfx::registerSmallFont());
    libcmd::installLibraryHandlers(editorState.ui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmachine::resetForInput();
    fuzzmachine::writeInput(LIBRARY, data, size);
    readAsEditor();
    readAsRunner();
    drawAsRunner(data, static_cast<uint32_t>(size));
    gfx::close();
    return 0;
}
