// The timer ticks 1193182 / 65536 times a second (about 18.2 Hz) from midnight.
#include "platform/bios/ticks.h"

#include "platform/machine/timebase.h"

namespace platform::bios {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;
constexpr int64_t TIMER_HZ = 1193182;
constexpr int64_t TIMER_DIVISOR = 65536;

struct Ticks {
    uint32_t lastSeen = UINT32_MAX;  // the count the last look returned
};

Ticks ticks;

uint32_t ticksAt(int64_t ms) {
    int64_t sinceMidnight = ((ms % MS_PER_DAY) + MS_PER_DAY) % MS_PER_DAY;
    int64_t count = sinceMidnight * TIMER_HZ / (TIMER_DIVISOR * 1000);
    return static_cast<uint32_t>(count < TICKS_PER_DAY ? count : TICKS_PER_DAY - 1);
}

// The first millisecond at which the count passes the one of nowMs.
int64_t nextTickMs(int64_t nowMs) {
    int64_t midnight = nowMs - (((nowMs % MS_PER_DAY) + MS_PER_DAY) % MS_PER_DAY);
    int64_t next = static_cast<int64_t>(ticksAt(nowMs)) + 1;
    if (next >= TICKS_PER_DAY) return midnight + MS_PER_DAY;
    // ceil(next * 65536000 / 1193182)
    return midnight + (next * TIMER_DIVISOR * 1000 + TIMER_HZ - 1) / TIMER_HZ;
}

}  // namespace

uint32_t tickCount() {
    uint32_t count = ticksAt(platform::machine::nowMs());
    if (count == ticks.lastSeen) platform::machine::idleLook();
    ticks.lastSeen = count;
    return count;
}

uint32_t waitNextTick() {
    platform::machine::waitUntil(nextTickMs(platform::machine::nowMs()));
    uint32_t count = ticksAt(platform::machine::nowMs());
    ticks.lastSeen = count;
    return count;
}

}  // namespace platform::bios
