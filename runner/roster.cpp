/*
 * Identifies the student by personal number, through the roster file or by a typed name.
 * identifyStudent reads the number and scans the roster; when the roster is absent, cannot be
 * opened or ends without a confirmed line, it asks for the name and offers to append it.
 * student.rosterEntry records which way was taken: FOUND, TYPED, or ADDED once the append has
 * succeeded. The prompts for a line first call readKeyOrEscape, so that Esc can cancel before the
 * line input takes over.
 */
#include "runner/roster.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "runner/config.h"
#include "runner/open_failure.h"
#include "runner/text_append.h"
#include "runner/text_reading.h"

namespace runner {

namespace {

constexpr const char* DEFAULT_ROSTER = "students.nam";
constexpr int ROSTER_LINE_MAX = 80;  // characters of a line kept: number and name fit

void printLine(const char* text) {
    platform::dos::printConsoleText("%s\n", text);
}

// The name part of a roster line: after the leading blanks, dots, tabs and digits.
const char* namePart(const char* line) {
    while (*line == ' ' || *line == '.' || *line == '\t' || (*line >= '0' && *line <= '9')) ++line;
    return line;
}

// Tabs and any other control character become blanks: none may reach a results block.
void takeName(Student& student, const char* name) {
    // strncpy writes no NUL when the name fills the whole length, hence the line after it.
    std::strncpy(student.studentName, name, STUDENT_NAME_MAX);
    student.studentName[STUDENT_NAME_MAX] = '\0';
    // The cast matters where char is signed: CP866 letters from 0x80 up would be negative, compare
    // below ' ' and be blanked.
    for (char* c = student.studentName; *c; ++c)
        if (static_cast<uint8_t>(*c) < ' ' || *c == '\x7F') *c = ' ';
}

// 1 when found and confirmed, 0 when the roster ended without it, -1 on Esc.
int scanRoster(Student& student, int file) {
    char line[ROSTER_LINE_MAX + 1];
    int more = 0;
    platform::dos::seek(file, 0, platform::dos::SEEK_FROM_START);
    // more is tested only after the line has been handled, so the last line of the file is still
    // compared.
    while (more == 0) {
        more = readTextLine(file, line, ROSTER_LINE_MAX, MarkerRule::LAST_ENDS);
        printLine(line);
        // Each line is shown as it is read, matching or not.
        if (readDecimal(line) != student.personalNumber) continue;
        platform::dos::printConsoleText("Вы %s ?\nНажмите <Ввод> если это верно.\n"_cp866,
                                        namePart(line));
        if (platform::bios::readKey() == platform::bios::KEY_ENTER) {
            takeName(student, namePart(line));
            student.rosterEntry = RosterEntry::FOUND;
            return 1;
        }
        printLine("Если вы ошиблись номером - введите его заново.\n"_cp866);
        int number = readPersonalNumber();
        if (number < 0) return -1;
        student.personalNumber = static_cast<int16_t>(number);
        // The new number may stand above the line just refused, so the search starts over; more is
        // cleared because that line may have been the last.
        platform::dos::seek(file, 0, platform::dos::SEEK_FROM_START);
        more = 0;
    }
    return 0;
}

// 0 with studentName typed, -1 on Esc or an empty name.
int askName(Student& student) {
    printLine("Ваша Фамилия и  N группы?:"_cp866);
    if (readKeyOrEscape() < 0) return -1;
    char name[STUDENT_NAME_MAX + 1];
    if (platform::dos::readConsoleLine(name, STUDENT_NAME_MAX) == 0) return -1;
    takeName(student, name);
    student.rosterEntry = RosterEntry::TYPED;
    return 0;
}

int openRosterForAppend(RunnerConfig& config) {
    // The default name stays in config, so later students of this run are looked up in that file
    // as well.
    if (config.persons[0] == '\0') std::strcpy(config.persons, DEFAULT_ROSTER);
    return openForAppend(config.persons);
}

void offerRosterEntry(Student& student, RunnerConfig& config) {
    // Written over the name just typed (the line input ends at the start of its line):
    // blanks after the words cover a longer name.
    const char* goodLuck = "ЖЕЛАЮ ВАМ УДАЧИ !            ."_cp866;
    const auto width =
        static_cast<int>(std::max(std::strlen(goodLuck), std::strlen(student.studentName)));
    platform::dos::printConsoleText("%-*s\n%s\n", width, goodLuck, "    НАЖМИТЕ <ESC>    "_cp866);
    // Any key but Esc adds the student; Esc leaves the roster alone and the entry TYPED.
    if (platform::bios::readKey() == platform::bios::KEY_ESC) return;
    int file = openRosterForAppend(config);
    if (file < 0) {
        printLine("Не могу открыть файл-список "_cp866);
        return;
    }
    // Besides the name the line needs at most 5 digits, dot, tab, CR, LF, the marker and the NUL,
    // 11 bytes, so 16 leave room to spare.
    char entry[STUDENT_NAME_MAX + 16];
    int count = std::snprintf(entry, sizeof entry, "%5d.\t%s\r\n%c", student.personalNumber,
                              student.studentName, END_MARKER);
    if (appendAndClose(file, config.persons, entry, static_cast<uint32_t>(count)) ==
        AppendResult::APPENDED)
        student.rosterEntry = RosterEntry::ADDED;
    else
        platform::dos::printConsoleText("Не могу записать в файл-список %s\n"_cp866,
                                        config.persons);
}

}  // namespace

int readKeyOrEscape() {
    // The key is only looked at: the line input reads it, so it is read (and logged) once.
    uint16_t key = platform::bios::awaitKey();
    if (key == platform::bios::KEY_ESC) {
        platform::bios::readKey();
        return -1;
    }
    // The head, the key and the tail must change together: a keyboard interrupt between the writes
    // could store a key in a half-changed buffer. Tail two bytes past head means one key waiting;
    // other keys typed ahead are discarded.
    platform::bios::disableInterrupts();
    platform::bios::writeDataWord(platform::bios::KB_HEAD, platform::bios::KB_BUFFER_START);
    platform::bios::writeDataWord(platform::bios::KB_BUFFER_START, key);
    platform::bios::writeDataWord(platform::bios::KB_TAIL, platform::bios::KB_BUFFER_START + 2);
    platform::bios::enableInterrupts();
    return 0;
}

int readPersonalNumber() {
    for (;;) {
        if (readKeyOrEscape() < 0) return -1;
        char entry[NUMBER_INPUT_MAX + 1];
        platform::dos::readConsoleLine(entry, NUMBER_INPUT_MAX);
        entry[5] = '\0';  // only the first five characters count
        // Five digits can reach 99999, past int16_t, so the range is checked in 32 bits before
        // callers narrow the number. Typing 1234567 gives 12345; 40000 is asked again.
        int32_t number = readDecimal(entry);
        if (number >= 1 && number <= PERSONAL_NUMBER_MAX) return number;
        printLine("Номер набран неверно! Повторите ввод :"_cp866);
    }
}

int identifyStudent(Student& student, RunnerConfig& config) {
    printLine("\nПожалуйста, введите Ваш личный номер :"_cp866);
    int number = readPersonalNumber();
    if (number < 0) return -1;
    student.personalNumber = static_cast<int16_t>(number);
    if (config.persons[0] != '\0') {
        int file = platform::dos::open(config.persons, platform::dos::OPEN_READ);
        // openFailure takes no file, so it has to follow the failed open directly. A null reason
        // is reported below as a file not found; either way the name is then asked for.
        const char* why = file < 0 ? openFailure() : nullptr;
        if (why != nullptr) {
            platform::dos::printConsoleText(
                "\t!\t!\tОшибка!\nНе удаётся открыть файл-список %s: %s\n"_cp866, config.persons,
                why);
        } else if (file < 0) {
            platform::dos::printConsoleText("\t!\t!\tОшибка!\nНе найден файл-список : %s\n"_cp866,
                                            config.persons);
        } else {
            int found = scanRoster(student, file);
            // Closed before the result is looked at, so the roster is not still open here when
            // offerRosterEntry opens it to append.
            platform::dos::close(file);
            // A roster that ended without a match goes on to askName, with the number typed last,
            // which scanRoster may have replaced.
            if (found != 0) return found > 0 ? 0 : -1;
        }
    }
    if (askName(student) < 0) return -1;
    offerRosterEntry(student, config);
    return 0;
}

}  // namespace runner
