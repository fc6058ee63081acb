// SDL waits again when a signal interrupts its wait, and nothing SDL offers may be called
// in a signal handler. So the handler writes a byte into a pipe, and a thread of ours
// that reads the pipe pushes an event, which ends the wait in whichever thread waits.
#include "platform/window/signal_wake.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>

#include "platform/machine/frontend.h"

namespace platform::window {
namespace {

struct SignalPipe {
    int readEnd = -1;
    int writeEnd = -1;
};

SignalPipe signalPipe;

void writeWakeByte() {
    const int saved = errno;  // the code the handler interrupted may be about to read it
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(signalPipe.writeEnd, &byte, 1);
    errno = saved;
}

// Runs for the rest of the process, asleep in read.
void* pushWakeEvents(void*) {
    for (;;) {
        char byte = 0;
        const ssize_t got = read(signalPipe.readEnd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return nullptr;
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

}  // namespace

void wakeOnSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    fcntl(ends[1], F_SETFL, O_NONBLOCK);  // a full pipe never holds up a handler
    signalPipe = {ends[0], ends[1]};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, pushWakeEvents, nullptr) != 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    pthread_detach(thread);
    platform::machine::setSignalWake(writeWakeByte);
}

}  // namespace platform::window
