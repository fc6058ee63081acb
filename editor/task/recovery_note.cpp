// The recovery note.
#include "editor/task/recovery_note.h"

#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"

namespace editor::task {
namespace {

// Carries a one-time notice from one run to the next by the mere existence of a file: one function
// creates it empty, the other tests for it, shows this text and removes it. The empty string below
// is a blank line in the box; only nullptr ends the list.
const char* const RECOVERY_NOTE[] = {" Работа редактора была прервана. Задача,"_cp866,
                                     " которая не сохранялась, записана последней "_cp866,
                                     " в библиотеку задач quizsmth-recovered.qzl."_cp866,
                                     ""_cp866,
                                     " Чтобы продолжить её: Задача - Чтение,"_cp866,
                                     " имя библиотеки quizsmth-recovered.qzl."_cp866,
                                     nullptr};

}  // namespace

void leaveRecoveryNote() {
    const int handle = platform::dos::create(RECOVERY_NOTE_DUE);
    // A failed create is ignored: the next start then simply shows no note.
    if (handle >= 0) platform::dos::close(handle);
}

bool showRecoveryNote(editor::shell::Ui& ui) {
    const int handle = platform::dos::open(RECOVERY_NOTE_DUE, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    platform::dos::close(handle);
    platform::gfx::clear();
    editor::shell::showMessage(ui, RECOVERY_NOTE);
    // The file goes only after the box has been answered, so a run that ends while the box is up
    // leaves the note due.
    platform::dos::remove(RECOVERY_NOTE_DUE);
    platform::gfx::clear();
    return true;
}

}  // namespace editor::task
