#pragma once
// A signal that asks for a hang-up wakes the window's wait for events.
namespace platform::window {

// Without it SDL, its wait interrupted by the signal, would sleep on until the wait's
// end. When no pipe or thread can be had, that is what happens.
void wakeOnSignals();

}  // namespace platform::window
