#pragma once
// DOS date and time (functions 0x2A and 0x2C) from the machine's clock.
#include <cstdint>

namespace platform::dos {

struct Date {
    uint16_t year;
    uint8_t month;    // 1-12
    uint8_t day;      // 1-31
    uint8_t weekday;  // 0 Sunday
};
struct Time {
    uint8_t hour, minute, second, hundredths;
};

Date getDate();
Time getTime();

}  // namespace platform::dos
