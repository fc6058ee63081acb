// The PCX kit as the editor's import uses it, in each of the three display modes: the
// palette read and applied, the image decoded onto the screen, the header read, then
// the crop rectangle the header gives captured from the screen (Enter) or left (Esc).
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "editor/task/task_state.h"
#include "editor/tools/picture_tools.h"
#include "fuzz/fuzz_machine.h"
#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "platform/pcx/pcx.h"

namespace {

constexpr const char* PICTURE = "fuzz.pcx";

editor::Editor editorState;  // the editor importing the picture, kept from input to input

void importInMode(int16_t mode) {
    model::openDisplayMode(editorState, mode);
    text::setDisplayMetrics(editorState.ui.style, mode);
    memory::probeFreeMemory();
    const uint16_t paragraphsBefore = memory::freeParagraphs();
    // Enter only beeps while the rectangle's image would need 64 KB or more.
    fuzzmachine::typeKeys({bios::KEY_ENTER, bios::KEY_ESC});
    tools::importPicture(editorState, PICTURE);
    model::resetTask(editorState);
    memory::probeFreeMemory();
    assert(memory::freeParagraphs() == paragraphsBefore && "the import kept memory blocks");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzmachine::startOnce();
    model::openDisplayMode(editorState, gfx::MODE_EGA_350);
    editorState.ui.style.smallFontId = static_cast<int16_t>(gfx::registerSmallFont());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzmachine::resetForInput();
    fuzzmachine::writeInput(PICTURE, data, size);
    for (int16_t mode : {gfx::MODE_EGA_200, gfx::MODE_EGA_350, gfx::MODE_VGA_480})
        importInMode(mode);
    if (size >= pcx::HEADER_BYTES) pcx::decodable(pcx::parseHeader(data));
    return 0;
}
