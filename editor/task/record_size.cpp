// The record size of a task and the messages about it.
#include "editor/task/record_size.h"

#include <cstdio>
#include <cstring>

#include "editor/shell/message_box.h"
#include "library/image_block.h"
#include "library/record_layout.h"
#include "platform/charset/cp866_literal.h"

namespace editor::task {
namespace {

// Shows " Задача занимает N байт," and what that means.
void showSize(editor::shell::Ui& ui, uint32_t bytes) {
    // CP866 takes one byte per character, so the longest first line is 17 + 10 digits + 6 + the
    // terminator, 34 bytes.
    char first[48];
    char last[48];
    std::snprintf(first, sizeof first, "%s%lu%s", " Задача занимает "_cp866,
                  static_cast<unsigned long>(bytes), " байт,"_cp866);
    const char* lines[] = {first, nullptr, nullptr, nullptr};
    // A size of exactly 65535 takes the other branch and shows 0 bytes left; the unsigned
    // subtraction there cannot wrap.
    if (bytes > RECORD_LIMIT_BYTES) {
        lines[1] = " а записать можно не больше 65535"_cp866;
        lines[2] = " байт: обрежьте или удалите рисунок."_cp866;
    } else {
        std::snprintf(last, sizeof last, "%s%lu.", " осталось "_cp866,
                      static_cast<unsigned long>(RECORD_LIMIT_BYTES - bytes));
        lines[1] = " до предела записи в 65535 байт"_cp866;
        lines[2] = last;
    }
    editor::shell::showMessage(ui, lines);
}

}  // namespace

// Adds up the fixed headers and the variable parts item by item, without building the record. It
// has to change together with the record layout, or the limit checks below will judge a wrong
// size.
uint32_t recordBytes(const library::Task& task) {
    uint32_t bytes = library::RECORD_HEADER_BYTES + library::COUNT_BYTES +
                     library::FRAME_BYTES * static_cast<uint32_t>(task.frameCount);
    for (int i = 0; i < task.pictureCount; ++i) {
        // The size comes from the dimensions in the image block, not from the picture's width and
        // height fields. Hidden pictures are counted as well.
        const uint8_t* image = platform::memory::blockAddress(task.pictures[i].image);
        bytes += library::PICTURE_HEADER_BYTES +
                 library::imageBlockSize(library::imageWidthMinus1(image),
                                         library::imageHeightMinus1(image));
    }
    for (int i = 0; i < task.textCount; ++i) {
        // The search for the terminator stops at the end of the text's block. The 1 added is for
        // the terminating zero, so a text of "abc" counts 4 bytes besides its line header.
        const auto* text =
            reinterpret_cast<const char*>(platform::memory::blockAddress(task.lines[i].text));
        bytes +=
            library::LINE_HEADER_BYTES +
            static_cast<uint32_t>(strnlen(text, platform::memory::blockBytes(task.lines[i].text))) +
            1;
    }
    return bytes;
}

bool refuseOversizedTask(editor::task::Editor& editor) {
    const uint32_t bytes = recordBytes(editor.task);
    // The limit itself is still allowed: 65535 passes without a message, 65536 is refused.
    if (bytes <= RECORD_LIMIT_BYTES) return false;
    showSize(editor.ui, bytes);
    return true;
}

void warnOfTaskSize(editor::task::Editor& editor) {
    const uint32_t bytes = recordBytes(editor.task);
    // Nothing is refused here. At 61440 the box reports 4095 bytes left, and above the limit it
    // shows the advice to crop instead.
    if (bytes >= RECORD_WARN_BYTES) showSize(editor.ui, bytes);
}

}  // namespace editor::task
