#pragma once
// The BIOS time of day (interrupt 0x1A function 0): ticks at 18.2 Hz since midnight.
#include <cstdint>

namespace platform::bios {

constexpr uint32_t TICKS_PER_DAY = 0x1800B0;

// Ticks since midnight of the machine's clock.
uint32_t tickCount();
// Sleeps until the tick count differs from the value it had when called; returns the new count.
// Returns early when a key arrives, so that a key-polling loop answers at once.
uint32_t waitNextTick();

}  // namespace platform::bios
