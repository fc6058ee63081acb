/*
 * Turns a message code or a memory total into CP866 text lines and hands them to the one installed
 * handler. Both public show calls end in the local show, which reads the file-wide handler at that
 * moment, so messages sent before setMessageHandler are lost, not queued. The arrays of line
 * pointers live only for the call, so a handler that needs the text later must copy it.
 */
#include "library/messages.h"

#include <cstdio>
#include <cstring>

#include "platform/charset/cp866_literal.h"

namespace library {

namespace {

struct Handler {
    MessageHandler show = nullptr;
    void* context = nullptr;
};

Handler handler;

struct MessageLines {
    // Only the first count entries are text: a one-line message leaves the second null, so readers
    // must go by count.
    const char* lines[2];
    int count;
};

MessageLines linesOf(Message message) {
    switch (message) {
        case Message::NOT_A_LIBRARY:
            return {{"Чтение невозможно : библиотека зашифрована"_cp866,
                     "или указан файл, не являющийся библиотекой"_cp866},
                    2};
        case Message::CANNOT_CREATE:
            return {{"Невозможно откpыть"_cp866, "  указанный файл"_cp866}, 2};
        case Message::LIBRARY_FULL:
            // The limit is spelled out as digits here and does not follow a change of MAX_TASKS.
            return {{"В библиотеке 8191 задача:"_cp866, "  больше добавить нельзя"_cp866}, 2};
        case Message::NO_SUCH_TASK:
            return {{"В библиотеке нет этой задачи."_cp866, nullptr}, 1};
        case Message::NO_DIRECTORY_MEMORY:
            return {{"Нет памяти для каталога:"_cp866, "  библиотека не изменена"_cp866}, 2};
        case Message::WRITE_UNDONE:
            return {{"Ошибка записи: библиотека"_cp866, "  не изменена"_cp866}, 2};
        case Message::NO_COPY:
            return {{"Рядом с библиотекой нельзя создать файл:"_cp866,
                     "  библиотека не изменена"_cp866},
                    2};
        case Message::CHANGE_UNCONFIRMED:
            return {{"Диск не подтвердил запись:"_cp866, "  библиотека изменена"_cp866}, 2};
        case Message::LIBRARY_BUSY:
            return {
                {"Библиотеку изменяет другая программа:"_cp866, "  библиотека не изменена"_cp866},
                2};
        case Message::CHANGED_ELSEWHERE:
            return {
                {"Библиотеку изменила другая программа:"_cp866, "  в ней ничего не изменено"_cp866},
                2};
    }
    // Reached only by a value that is no enumerator; the handler is still called, with count 0.
    return {{nullptr, nullptr}, 0};
}

void show(const char* const* lines, int count) {
    if (handler.show != nullptr) handler.show(handler.context, lines, count);
}

}  // namespace

void setMessageHandler(MessageHandler show, void* context) {
    handler = {show, context};
}

void showMessage(Message message) {
    const MessageLines text = linesOf(message);
    show(text.lines, text.count);
}

void composeMemoryLine(uint32_t total, char (&line)[MEMORY_LINE_BYTES]) {
    static const char* const TEMPLATE = " Размер задачи -               "_cp866;
    // Length up to and including the dash, 16 bytes at one byte per CP866 character.
    const int head = static_cast<int>(std::strchr(TEMPLATE, '-') - TEMPLATE) + 1;
    // A total of 700 gives 16 + 3 + 2 = 21 characters, then 10 blanks; even a ten-digit total ends
    // at 28, inside the 31.
    int used = std::snprintf(line, sizeof line, "%.*s%lu K", head, TEMPLATE,
                             static_cast<unsigned long>(total));
    while (used < MEMORY_LINE_CHARS) line[used++] = ' ';
    line[used] = 0;
}

void showMemoryMessage(uint32_t total) {
    char first[MEMORY_LINE_BYTES];
    composeMemoryLine(total, first);
    const char* const lines[] = {first, "превышает объем свободной памяти"_cp866,
                                 "         Нажмите  <ESC>"_cp866};
    show(lines, 3);
}

}  // namespace library
