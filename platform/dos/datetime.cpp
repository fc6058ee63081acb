// DOS date and time from the machine's clock; nowMs counts local time from 1970, so
// the calendar needs no time zone.
#include "platform/dos/datetime.h"

#include "platform/machine/timebase.h"

namespace platform::dos {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;

struct Clock {
    int64_t lastSeenMs = -1;  // the hundredth of a second the last look returned
};

Clock clock;

// A look at the time that finds the same hundredth as the last look is an idle look.
int64_t lookMs() {
    int64_t now = platform::machine::nowMs();
    if (now / 10 == clock.lastSeenMs / 10) platform::machine::idleLook();
    clock.lastSeenMs = now;
    return now;
}

int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days since 1970-01-01 to the civil date (the proleptic Gregorian calendar).
Date civilDate(int64_t days) {
    int64_t z = days + 719468;
    int64_t era = floorDiv(z, 146097);
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t mp = (5 * dayOfYear + 2) / 153;
    int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2);
    int64_t weekday = ((days % 7) + 11) % 7;  // 1970-01-01 was a Thursday
    return {static_cast<uint16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day),
            static_cast<uint8_t>(weekday)};
}

}  // namespace

Date getDate() {
    return civilDate(floorDiv(lookMs(), MS_PER_DAY));
}

Time getTime() {
    int64_t now = lookMs();
    int64_t ms = now - floorDiv(now, MS_PER_DAY) * MS_PER_DAY;
    return {static_cast<uint8_t>(ms / 3600000), static_cast<uint8_t>(ms / 60000 % 60),
            static_cast<uint8_t>(ms / 1000 % 60), static_cast<uint8_t>(ms / 10 % 100)};
}

}  // namespace platform::dos
