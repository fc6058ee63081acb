#pragma once
// The runner's parameters from the configuration file QUIZCONF: the record the other
// parts read (the runner's record holds it), and the key lookup with its warnings, bounds and
// defaults. Opening the file and the library is start-up's job (startup.h).
#include <cstdint>
#include <string>
#include <vector>

#include "library/student_test.h"
#include "platform/dos/files.h"

namespace runner {

// A text value (a file name) is taken whole up to the longest DOS path; a longer one is
// refused, and said so.
constexpr int CONFIG_TEXT_MAX = static_cast<int>(platform::dos::PATH_LIMIT);
using library::TIME_MAX;
constexpr int TEACHER_CODE_MAX = 127;  // the longest stored hash of the teacher's code
constexpr const char* DEFAULT_CONFIG_NAME = "QUIZCONF";

struct RunnerConfig {
    char libName[CONFIG_TEXT_MAX + 1] = {};
    int16_t manyTask = 0;
    int16_t markThreshold[3] = {};  // least correct answers for the marks 3, 4, 5
    int16_t totalTime = 0;
    int16_t taskTime = 0;
    int16_t showTime = 0;
    char persons[CONFIG_TEXT_MAX + 1] = {};
    char output[CONFIG_TEXT_MAX + 1] = {};
    int16_t showYes = 0;                          // 1: the verdict follows each answer
    char teacherCode[TEACHER_CODE_MAX + 1] = {};  // the code's hash; empty: no kiosk
};

// The open configuration file that the lookups search, and the name in use.
struct ConfigFile {
    int file = -1;
    const char* name = "";
};

// Where a configuration of that name is looked for, in this order: the current folder,
// the program's folder, and the machine's own, /etc/quiz.
std::vector<std::string> configPlaces(const char* name);

// Finds the first line that begins with key (Latin letters of any case) and copies
// what follows its blanks and tabs to destination (capacity + 1 bytes, the first
// capacity characters); *valueLength (when given) gets the whole value's length.
// Returns 0, or -1 with destination empty.
int findConfigValue(const ConfigFile& configFile, const char* key, char* destination,
                    int32_t* valueLength = nullptr, int32_t capacity = CONFIG_TEXT_MAX);
enum class TextValue : uint8_t { FOUND, MISSING, TOO_LONG };
// The same for a text key (a file name) with its explanation text: a key the file lacks
// gets the missing-key warning, naming the configuration in use, and a value longer
// than CONFIG_TEXT_MAX is reported with its length; either leaves destination empty.
TextValue findConfigText(const ConfigFile& configFile, const char* key, char* destination,
                         const char* explanation);

// A number key in 1 to maximum; otherwise its messages and the default.
int16_t readConfigNumber(const ConfigFile& configFile, const char* key, const char* explanation,
                         const char* tooLarge, int16_t maximum, int16_t fallback);

// Reads every key after Libname into config (the numeric keys, Persons, Output,
// Show-Yes, TeacherCode), with usableTasks bounding ManyTask.
void readConfigSettings(const ConfigFile& configFile, RunnerConfig& config, int16_t usableTasks);

}  // namespace runner
