// Settings from the environment. Each variable is checked in full; the first refused
// one is reported and nothing runs.
#include "platform/boot/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace platform::boot {

namespace {

constexpr const char* DEFAULT_CLOCK = "2026-09-01T09:00:00";

// Treats a variable set to nothing as unset, so callers test for null alone. The text still
// belongs to the environment and is not a copy.
const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// A whole decimal number up to limit; false for anything else.
bool wholeNumber(const char* text, uint64_t limit, uint64_t* value) {
    // At most 19 digits are let through, and 9999999999999999999 still fits in 64 bits, so the
    // conversion cannot overflow. Signs, blanks and points are refused; an empty text passes as 0.
    if (text == nullptr || std::strspn(text, "0123456789") != std::strlen(text) ||
        std::strlen(text) > 19) {
        return false;
    }
    *value = std::strtoull(text, nullptr, 10);
    // The value has been stored even when it is over the limit, so callers use it only after a
    // true result.
    return *value <= limit;
}

// QUIZ_FAIL_CALL: "N:once", "N:for-good" or "N:half".
bool failCall(const char* text, Settings* settings) {
    // Splits at the first colon: "3:half" gives the number 3 and the kind "half". The settings
    // change only once both parts are accepted.
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr) return false;
    uint64_t number = 0;
    // Calls are counted from 1, since 0 in the settings means no failure. The test for 0 also
    // refuses ":once", whose empty number reads as 0.
    if (!wholeNumber(std::string(text, colon).c_str(), UINT32_MAX, &number) || number == 0)
        return false;
    static constexpr std::pair<const char*, platform::dos::FaultKind> KINDS[] = {
        {"once", platform::dos::FaultKind::ONCE},
        {"for-good", platform::dos::FaultKind::FOR_GOOD},
        {"half", platform::dos::FaultKind::HALF}};
    for (const auto& [name, kind] : KINDS) {
        if (std::strcmp(colon + 1, name) != 0) continue;
        settings->failCall = static_cast<uint32_t>(number);
        settings->failCallKind = kind;
        return true;
    }
    return false;
}

// Days from 1970-01-01 to a date of the Gregorian calendar, negative before it. 2026-09-01 gives
// era 5, year 26 of the era, day 184 of the year and day 9680 of the era: 5 * 146097 + 9680 -
// 719468 = 20697.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    // March becomes month 0 and February month 11; (153 * m + 2) / 5 is the number of days before
    // month m. September is 6, which gives 184.
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Converts the time as written, with no time zone applied: 2026-09-01T09:00:00 is day 20697 and 9
// hours, or 1788253200000 ms. *ms is left alone when the text is refused.
bool parseClock(const char* text, int64_t* ms) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // %n tells how far the scan got, so text left over after the seconds is refused:
    // "2026-9-01T09:00:00x" has 19 characters, but the scan ends at 18.
    if (std::strlen(text) != 19 ||
        std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &length) != 6 ||
        length != 19) {
        return false;
    }
    // February is listed with 29 days; the test below takes the 29th away in a common year. By the
    // leap rule 2000 has one and 2100 does not.
    static constexpr int DAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1980 || month < 1 || month > 12 || day < 1 || day > DAYS[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    *ms = ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000 + second * 1000;
    return true;
}

// Without QUIZ_VIDEO, an X or Wayland display selects the window and its absence headless mode; an
// explicit value wins over both.
bool readVideo(Settings* settings, std::string* error) {
    const char* video = variable("QUIZ_VIDEO");
    bool display = variable("DISPLAY") != nullptr || variable("WAYLAND_DISPLAY") != nullptr;
    if (video == nullptr) {
        settings->video =
            display ? platform::machine::Video::WINDOW : platform::machine::Video::HEADLESS;
    } else if (std::strcmp(video, "window") == 0 || std::strcmp(video, "headless") == 0) {
        settings->video = std::strcmp(video, "window") == 0 ? platform::machine::Video::WINDOW
                                                            : platform::machine::Video::HEADLESS;
    } else {
        *error = "QUIZ_VIDEO must be window or headless";
        return false;
    }
    const char* fullscreen = variable("QUIZ_FULLSCREEN");
    if (fullscreen != nullptr && std::strcmp(fullscreen, "0") != 0 &&
        std::strcmp(fullscreen, "1") != 0) {
        *error = "QUIZ_FULLSCREEN must be 0 or 1";
        return false;
    }
    // Only null, "0" and "1" get this far, so the first character decides.
    settings->fullscreen = fullscreen != nullptr && fullscreen[0] == '1';
    return true;
}

// Relies on settings->video, so readVideo has to run first. A script file is used in either video
// mode; standard input is read only in headless mode without one.
bool readScriptText(Settings* settings, std::string* text, std::string* error) {
    const char* path = variable("QUIZ_SCRIPT");
    if (path != nullptr) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            *error = std::string("QUIZ_SCRIPT: ") + path + " cannot be read";
            return false;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        *text = bytes.str();
    } else if (settings->video == platform::machine::Video::HEADLESS) {
        // A terminal is refused up front, as reading it would wait for typed input until its end.
        if (isatty(STDIN_FILENO)) {
            *error =
                "headless mode needs a key script: set QUIZ_SCRIPT=FILE or pipe the script "
                "to standard input (or set QUIZ_VIDEO=window on a desktop)";
            return false;
        }
        std::stringstream bytes;
        bytes << std::cin.rdbuf();
        *text = bytes.str();
    } else {
        // A window without a script takes live keys: the run stays unscripted and text stays
        // empty.
        return true;
    }
    settings->scripted = true;
    return true;
}

bool readScript(Settings* settings, std::string* error) {
    std::string text;
    if (!readScriptText(settings, &text, error)) return false;
    if (!settings->scripted) return true;
    std::string reason;
    if (!platform::headless::parseScript(text, &settings->script, &reason)) {
        *error = "key script " + reason;
        return false;
    }
    // The clock is read only for a scripted run; otherwise readScript has returned before this and
    // clockMs keeps its default.
    const char* clock = variable("QUIZ_CLOCK");
    if (!parseClock(clock != nullptr ? clock : DEFAULT_CLOCK, &settings->clockMs)) {
        *error = "QUIZ_CLOCK must be a date and time YYYY-MM-DDTHH:MM:SS";
        return false;
    }
    return true;
}

bool readNumbers(Settings* settings, std::string* error) {
    uint64_t value = 0;
    // seedSet is kept apart from the seed because 0 is itself a valid seed.
    if (const char* seed = variable("QUIZ_SEED")) {
        if (!wholeNumber(seed, UINT32_MAX, &value)) {
            *error = "QUIZ_SEED must be a whole number from 0 to 4294967295";
            return false;
        }
        settings->seedSet = true;
        settings->seed = static_cast<uint32_t>(value);
    }
    if (const char* memory = variable("QUIZ_MEMORY")) {
        if (!wholeNumber(memory, UINT32_MAX, &value)) {
            *error = "QUIZ_MEMORY must be a number of bytes";
            return false;
        }
        settings->memoryBytes = static_cast<uint32_t>(value);
    }
    if (const char* idle = variable("QUIZ_IDLE_LIMIT")) {
        // The limit of 1000000000 seconds becomes 1000000000000 ms, which needs the 64-bit type it
        // is widened to before multiplying.
        if (!wholeNumber(idle, 1000000000, &value)) {
            *error = "QUIZ_IDLE_LIMIT must be a whole number of seconds";
            return false;
        }
        settings->idleLimitMs = static_cast<int64_t>(value) * 1000;
    }
    if (const char* fail = variable("QUIZ_FAIL_WRITE")) {
        if (!wholeNumber(fail, UINT32_MAX, &value)) {
            *error = "QUIZ_FAIL_WRITE must be the number of a write";
            return false;
        }
        // A 0 is accepted and has the effect of leaving the variable unset, since start() skips
        // it.
        settings->failWrite = static_cast<uint32_t>(value);
    }
    if (const char* fail = variable("QUIZ_FAIL_CALL");
        fail != nullptr && !failCall(fail, settings)) {
        *error = "QUIZ_FAIL_CALL must be N:once, N:for-good or N:half, N the number of a file call";
        return false;
    }
    if (const char* kill = variable("QUIZ_KILL_CALL")) {
        if (!wholeNumber(kill, UINT32_MAX, &value)) {
            *error = "QUIZ_KILL_CALL must be the number of a file call";
            return false;
        }
        settings->killCall = static_cast<uint32_t>(value);
    }
    if (const char* host = variable("QUIZ_HOST")) {
        if (std::strlen(host) > 63 || std::strchr(host, '/') != nullptr) {
            *error = "QUIZ_HOST must be a name of up to 63 characters without a slash";
            return false;
        }
        settings->hostName = host;
    }
    return true;
}

// Only checks the folders and stores nothing. stat follows symbolic links, so a link to a folder
// passes; letters without a variable are skipped.
bool readDrives(std::string* error) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string name = std::string("QUIZ_DRIVE_") + letter;
        const char* folder = variable(name.c_str());
        struct stat info;
        if (folder != nullptr && (stat(folder, &info) != 0 || !S_ISDIR(info.st_mode))) {
            *error = name + ": " + folder + " is not a folder";
            return false;
        }
    }
    return true;
}

}  // namespace

bool readSettings(Settings* settings, std::string* error) {
    // The order matters: readScript needs the video mode that readVideo settles. The first refusal
    // ends the chain, so *error holds one message, and the settings may then be partly filled.
    if (!readVideo(settings, error) || !readScript(settings, error) ||
        !readNumbers(settings, error) || !readDrives(error)) {
        return false;
    }
    if (const char* log = variable("QUIZ_LOG")) settings->logPath = log;
    // These three point into the environment, unlike the copied strings above, and their values
    // are checked later, by configurePrinter.
    settings->printer.target = variable("QUIZ_PRINTER");
    settings->printer.status = variable("QUIZ_PRINTER_STATUS");
    settings->printer.charset = variable("QUIZ_PRINTER_CHARSET");
    return true;
}

}  // namespace platform::boot
