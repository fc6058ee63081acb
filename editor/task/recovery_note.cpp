// The recovery note.
#include "editor/task/recovery_note.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/charset/cp866.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"
#include "platform/dos/state_folder.h"
#include "platform/gfx/graphics.h"

namespace editor::task {
namespace {

// Tells the user at the next start that an unsaved task was stored in a recovery library. The
// state between the two runs is a marker file beside that library: leaveRecoveryNote creates it,
// and showNoteOf tests for it, shows the box and removes it. Both build their paths with
// recoveryPath, so they agree on the place. An empty folder string means the current folder and
// selects the fixed text; another folder gets a text built around the library's path.
const char* const RECOVERY_NOTE[] = {" Работа редактора была прервана. Задача,"_cp866,
                                     " которая не сохранялась, записана последней "_cp866,
                                     " в библиотеку задач quizsmth-recovered.qzl."_cp866,
                                     ""_cp866,
                                     " Чтобы продолжить её: Задача - Чтение,"_cp866,
                                     " имя библиотеки quizsmth-recovered.qzl."_cp866,
                                     nullptr};

constexpr int NOTE_LINE_CHARS = 41;  // a piece of the library's name on one line
constexpr int NAME_LINES = 5;

// The note of a recovery into the state folder: the library's whole name, cut after a
// '/' into lines that fit the box.
void showStateNote(editor::shell::Ui& ui, const char* library) {
    // Converted before it is cut: CP866 has one byte per character, so the lengths below count
    // characters and no cut can split one.
    const std::string name = platform::charset::fromUtf8(library);
    // The two extra bytes take the leading space and the closing null. The array must live until
    // showMessage returns, since lines points into it.
    char pieces[NAME_LINES][NOTE_LINE_CHARS + 2] = {};
    // Zero-filled, so the entry after the last line set is the null pointer that ends the list; a
    // line added below needs room here too.
    const char* lines[6 + NAME_LINES + 4] = {};
    int count = 0;
    lines[count++] = " Работа редактора была прервана. Задача,"_cp866;
    lines[count++] = " которая не сохранялась, записана последней "_cp866;
    lines[count++] = " в библиотеку задач (текущая папка закрыта"_cp866;
    lines[count++] = " для записи):"_cp866;
    size_t at = 0;
    for (int piece = 0; piece < NAME_LINES && at < name.size(); ++piece) {
        size_t length = name.size() - at;
        if (length > NOTE_LINE_CHARS) {
            // The search starts at the last character that still fits, so a piece keeps its slash
            // and has at most 41 characters. With at 0 and slashes at 30 and 45, the piece is
            // characters 0 to 30. A slash before at belongs to an earlier piece and does not
            // count.
            const size_t slash = name.rfind('/', at + NOTE_LINE_CHARS - 1);
            length = slash != std::string::npos && slash >= at ? slash + 1 - at : NOTE_LINE_CHARS;
        }
        std::snprintf(pieces[piece], sizeof pieces[piece], " %.*s", int(length), name.c_str() + at);
        lines[count++] = pieces[piece];
        at += length;
    }
    lines[count++] = ""_cp866;
    lines[count++] = " Чтобы продолжить её, скопируйте файл в"_cp866;
    lines[count++] = " папку, где можно писать, и откройте его"_cp866;
    lines[count++] = " там: Задача - Чтение."_cp866;
    editor::shell::showMessage(ui, lines);
}

// Shows the note of folder when it is due there, then marks it shown.
bool showNoteOf(editor::shell::Ui& ui, const char* folder) {
    char due[RECOVERY_PATH_BYTES];
    char library[RECOVERY_PATH_BYTES];
    if (!recoveryPath(folder, RECOVERY_NOTE_DUE, due) ||
        !recoveryPath(folder, RECOVERY_LIBRARY, library))
        return false;
    // Opening serves only as a test that the marker exists; nothing is read from it.
    const int handle = platform::dos::open(due, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    platform::dos::close(handle);
    platform::gfx::clear();
    if (folder[0] == '\0') {
        editor::shell::showMessage(ui, RECOVERY_NOTE);
    } else {
        showStateNote(ui, library);
    }
    // Removed only after the box has returned, so a run that ends while the box is up leaves the
    // note due.
    platform::dos::remove(due);
    platform::gfx::clear();
    return true;
}

}  // namespace

// snprintf returns the length the whole path needs, so a result of 4096 or more means it was cut;
// 4095 characters still fit beside the null.
bool recoveryPath(const char* folder, const char* file, char (&out)[RECOVERY_PATH_BYTES]) {
    const int written = std::snprintf(out, sizeof out, "%s%s", folder, file);
    return written > 0 && size_t(written) < sizeof out;
}

void leaveRecoveryNote(const char* folder) {
    char due[RECOVERY_PATH_BYTES];
    if (!recoveryPath(folder, RECOVERY_NOTE_DUE, due)) return;
    const int handle = platform::dos::create(due);
    if (handle >= 0) platform::dos::close(handle);
}

// The current folder goes first, and a note shown there ends the call, leaving one in the state
// folder for a later start.
bool showRecoveryNote(editor::shell::Ui& ui) {
    if (showNoteOf(ui, "")) return true;
    char state[RECOVERY_PATH_BYTES];
    return platform::dos::userStateFolder(state, sizeof state, false) && showNoteOf(ui, state);
}

}  // namespace editor::task
