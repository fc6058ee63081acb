/*
 * Fills RunnerConfig from the lines of the configuration file. Each lookup scans the file from its
 * start, so the order of lines does not matter, but the order of reading does: ManyTask bounds the
 * mark thresholds and TotalTime bounds TaskTime. A number that is missing or out of range is
 * reported and replaced by a default, so reading the settings never stops the program.
 */
#include "runner/config.h"

#include <algorithm>
#include <cstring>

#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "runner/text_reading.h"

namespace runner {

namespace {

constexpr const char* DEFAULT_OUTPUT = "quizer.res";
constexpr const char* MACHINE_CONFIG_FOLDER = "/etc/quiz/";

// The warning for a key the file lacks, naming fileName.
void warnMissingKey(const char* fileName, const char* key, const char* explanation) {
    // The explanation brings its own line break and opening parenthesis; the format closes it.
    platform::dos::printConsoleText(
        "\t#\t#\t#\t#\t#\tВнимание!\nB файле конфигурации %s отсутствует параметр \"%s\" %s)\n"_cp866,
        fileName, key, explanation);
}

// Only A to Z are folded; other bytes, Cyrillic among them, must match exactly.
char lowerLatin(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The rest of the line from byte on: its first capacity characters into destination,
// its whole length into *length.
void takeValue(const ConfigFile& configFile, int byte, char* destination, int32_t* length,
               int32_t capacity) {
    int32_t count = 0;
    // The caller has already read the first byte; a negative one ends the value. Counting goes on
    // past capacity, so *length tells a caller that the copy was cut.
    for (; byte >= 0; byte = readLineByte(configFile.file, MarkerRule::ANY_ENDS), ++count)
        if (count < capacity) destination[count] = static_cast<char>(byte);
    destination[std::min(count, capacity)] = '\0';
    if (length != nullptr) *length = count;
}

// config.manyTask must be set before this runs, as it is both the upper bound and the base of the
// defaults.
void readMarkThresholds(const ConfigFile& configFile, RunnerConfig& config) {
    // An array, not a pointer to a literal, because its last character is overwritten: Mark3,
    // Mark4, Mark5.
    char key[] = "Mark ";
    char explanation[80];
    char tooLarge[80];
    // The blank between the quotes must stay the last one in each text, since strrchr finds it
    // there.
    std::strcpy(explanation, "\n(определяющем уровень отметки \" \""_cp866);
    std::strcpy(tooLarge, "Даже решив все задачи нельзя получить отметку \" \""_cp866);
    // The digit goes in place of the key's last character and of the blank between the
    // quotes of both texts.
    char* digits[3] = {key + 4, std::strrchr(explanation, ' '), std::strrchr(tooLarge, ' ')};
    // These are 60, 75 and 90 percent, rounded down: 10 tasks give defaults of 6, 7 and 9. With a
    // single task all three become 1.
    constexpr int PERCENT_TWENTIETHS[3] = {12, 15, 18};
    for (int mark = 0; mark < 3; ++mark) {
        for (char* digit : digits) *digit = static_cast<char>('3' + mark);
        // A threshold of 0 would give the best mark for no correct answer.
        int fallback = std::max(1, PERCENT_TWENTIETHS[mark] * config.manyTask / 20);
        config.markThreshold[mark] =
            readConfigNumber(configFile, key, explanation, tooLarge, config.manyTask,
                             static_cast<int16_t>(fallback));
    }
}

void readTimes(const ConfigFile& configFile, RunnerConfig& config) {
    const char* overflow = "Переполнение счетчика времени (9 часов) !"_cp866;
    config.totalTime =
        readConfigNumber(configFile, "TotalTime", "\n(время на решение всех задач"_cp866, overflow,
                         TIME_MAX, TIME_MAX);
    // totalTime serves as both bound and default, so it has to be read first.
    config.taskTime =
        readConfigNumber(configFile, "TaskTime", "\n(время решения каждой задачи"_cp866,
                         "На одну задачу отведено времени больше чем на все задание!"_cp866,
                         config.totalTime, config.totalTime);
    // The default of TIME_MAX shows the countdown bar from the start of any task whose limit is no
    // longer than that.
    config.showTime =
        readConfigNumber(configFile, "ShowTime", "\n(начало отсчета оставшегося времени"_cp866,
                         overflow, TIME_MAX, TIME_MAX);
}

void readOutputNames(const ConfigFile& configFile, RunnerConfig& config) {
    // persons is left empty both when the key is missing and when its value is too long; only the
    // second needs the extra line here.
    if (findConfigText(configFile, "Persons", config.persons,
                       "\n(файл-список опрашиваемых"_cp866) == TextValue::TOO_LONG)
        platform::dos::printConsoleText("%s\n", "По умолчанию: без файла-списка"_cp866);
    if (findConfigText(configFile, "Output", config.output,
                       "\n(имя файла или устройства для вывода результатов"_cp866) !=
        TextValue::FOUND) {
        std::strcpy(config.output, DEFAULT_OUTPUT);
        platform::dos::printConsoleText("По умолчанию: вывод в файл %s\n"_cp866, config.output);
    }
}

}  // namespace

std::vector<std::string> configPlaces(const char* name) {
    const char* program = platform::dos::programPath();
    const char* slash = std::strrchr(program, '/');
    // The slash is kept, so the name can be appended directly: /opt/quiz/runner gives the 10
    // characters of /opt/quiz/. A path without a slash gives 0, and the second place is then the
    // same as the first.
    size_t folderLength = slash ? static_cast<size_t>(slash - program) + 1 : 0;
    return {name, std::string(program, folderLength) + name,
            std::string(MACHINE_CONFIG_FOLDER) + name};
}

// Compares the key while reading, so byte is one character ahead of the match. On a mismatch the
// rest of the line is skipped, unless byte already stands at its end; reading on then would
// swallow the next line.
int findConfigValue(const ConfigFile& configFile, const char* key, char* destination,
                    int32_t* valueLength, int32_t capacity) {
    platform::dos::seek(configFile.file, 0, platform::dos::SEEK_FROM_START);
    for (int byte = 0; byte != FILE_END;) {
        byte = readLineByte(configFile.file, MarkerRule::ANY_ENDS);
        const char* rest = key;
        for (; *rest && byte >= 0 && lowerLatin(static_cast<char>(byte)) == lowerLatin(*rest);
             ++rest)
            byte = readLineByte(configFile.file, MarkerRule::ANY_ENDS);
        // Nothing checks that the name in the file ends here, so no key may be the beginning of
        // another: "Show" would also find a "Show-Yes" line.
        if (*rest == '\0') {
            while (byte == ' ' || byte == '\t')
                byte = readLineByte(configFile.file, MarkerRule::ANY_ENDS);
            takeValue(configFile, byte, destination, valueLength, capacity);
            return 0;
        }
        while (byte >= 0) byte = readLineByte(configFile.file, MarkerRule::ANY_ENDS);
    }
    // *valueLength is not written on this path; a caller that reads it must set it beforehand.
    destination[0] = '\0';
    return -1;
}

TextValue findConfigText(const ConfigFile& configFile, const char* key, char* destination,
                         const char* explanation) {
    int32_t length = 0;
    if (findConfigValue(configFile, key, destination, &length) != 0) {
        warnMissingKey(configFile.name, key, explanation);
        return TextValue::MISSING;
    }
    // length is that of the whole value, while destination holds at most CONFIG_TEXT_MAX
    // characters, so this comparison is what reveals a cut.
    if (length <= CONFIG_TEXT_MAX) return TextValue::FOUND;
    destination[0] = '\0';  // a name cut short would name another file
    platform::dos::printConsoleText(
        "Значение параметра \"%s\" длиннее %d символов (%ld) %s)\n"_cp866, key, CONFIG_TEXT_MAX,
        static_cast<long>(length), explanation);
    return TextValue::TOO_LONG;
}

// With a maximum of 2, a value of 3 prints both complaints and 0 only the first; either way the
// fallback is announced and returned. The fallback itself is not checked against maximum.
int16_t readConfigNumber(const ConfigFile& configFile, const char* key, const char* explanation,
                         const char* tooLarge, int16_t maximum, int16_t fallback) {
    char value[CONFIG_TEXT_MAX + 1];
    if (findConfigValue(configFile, key, value) != 0) {
        warnMissingKey(DEFAULT_CONFIG_NAME, key, explanation);
    } else {
        long number = readDecimal(value);
        if (number >= 1 && number <= maximum) return static_cast<int16_t>(number);
        platform::dos::printConsoleText("Недействительное число %ld в параметре \"%s\" %s)\n"_cp866,
                                        number, key, explanation);
        if (number > maximum) platform::dos::printConsoleText("%s\n", tooLarge);
    }
    platform::dos::printConsoleText("Принимаем значение параметра \"%s\" равным %d\n"_cp866, key,
                                    fallback);
    return fallback;
}

void readConfigSettings(const ConfigFile& configFile, RunnerConfig& config, int16_t usableTasks) {
    config.manyTask = readConfigNumber(configFile, "ManyTask", "\n(количество задач за сеанс"_cp866,
                                       "Число задач в библиотеке меньше требуемого !"_cp866,
                                       usableTasks, usableTasks);
    readMarkThresholds(configFile, config);
    readTimes(configFile, config);
    readOutputNames(configFile, config);
    int16_t showYes = readConfigNumber(
        configFile, "Show-Yes", "\n(показ сообщения о правильности"_cp866,
        "Параметр Show-Yes может принимать лишь 2 значения:\n\t1 - выключить сообщение\n\t2 - включить"_cp866,
        2, 2);
    // Zero is not an accepted number, so the file uses 1 and 2 for off and on, stored as 0 and 1.
    // A missing key gives 2, so the verdict is shown.
    config.showYes = static_cast<int16_t>(showYes - 1);
    // No warning is given when the key is missing: teacherCode is just left empty. The capacity is
    // passed because this field's size differs from that of the file names.
    findConfigValue(configFile, "TeacherCode", config.teacherCode, nullptr, TEACHER_CODE_MAX);
}

}  // namespace runner
