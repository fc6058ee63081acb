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

editor::task::Editor editorState;  // the editor importing the picture, kept from input to input

void importInMode(int16_t mode) {
    editor::task::openDisplayMode(editorState, mode);
    editor::shell::setDisplayMetrics(editorState.ui.style, mode);
    platform::memory::probeFreeMemory();
    const uint16_t paragraphsBefore = platform::memory::freeParagraphs();
    // Enter only beeps while the rectangle's image would need 64 KB or more.
    fuzz::typeKeys({platform::bios::KEY_ENTER, platform::bios::KEY_ESC});
    editor::tools::importPicture(editorState, PICTURE);
    editor::task::resetTask(editorState);
    platform::memory::probeFreeMemory();
    assert(platform::memory::freeParagraphs() == paragraphsBefore &&
           "the import kept memory blocks");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startOnce();
    editor::task::openDisplayMode(editorState, platform::gfx::MODE_EGA_350);
    editorState.ui.style.smallFontId = static_cast<int16_t>(platform::gfx::registerSmallFont());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetForInput();
    fuzz::writeInput(PICTURE, data, size);
    for (int16_t mode :
         {platform::gfx::MODE_EGA_200, platform::gfx::MODE_EGA_350, platform::gfx::MODE_VGA_480})
        importInMode(mode);
    if (size >= platform::pcx::HEADER_BYTES)
        platform::pcx::decodable(platform::pcx::parseHeader(data));
    return 0;
}
