#include "platform/window/speaker.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/machine/machine.h"

namespace platform::window {
namespace {

constexpr int BEEP_HZ = 800;
constexpr int BEEP_MS = 100;
constexpr int16_t AMPLITUDE = 6000;
constexpr int MAX_RATE = 192000;

struct Speaker {
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    int16_t samples[MAX_RATE * BEEP_MS / 1000] = {};
};

Speaker speaker;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    speaker.device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (speaker.device == 0 || got.freq > MAX_RATE) {
        if (speaker.device != 0) SDL_CloseAudioDevice(speaker.device);
        speaker.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    speaker.rate = got.freq;
    return true;
}

// The sound libraries under SDL (ALSA above all) print on standard error when no
// device exists; while the device opens, standard error goes to a file whose lines
// then go to the event log.
struct Quieted {
    int savedError = -1;
    FILE* capture = nullptr;
};

Quieted quietStandardError() {
    Quieted quieted;
    std::fflush(stderr);
    quieted.capture = std::tmpfile();
    quieted.savedError = quieted.capture != nullptr ? dup(STDERR_FILENO) : -1;
    if (quieted.savedError >= 0) dup2(fileno(quieted.capture), STDERR_FILENO);
    return quieted;
}

void restoreStandardError(Quieted& quieted) {
    if (quieted.savedError >= 0) {
        std::fflush(stderr);
        dup2(quieted.savedError, STDERR_FILENO);
        close(quieted.savedError);
        std::rewind(quieted.capture);
        char line[512];
        while (std::fgets(line, sizeof line, quieted.capture) != nullptr) {
            line[std::strcspn(line, "\n")] = '\0';
            platform::machine::logEvent("sound: %s", line);
        }
    }
    if (quieted.capture != nullptr) std::fclose(quieted.capture);
}

}  // namespace

// A sound server named in the environment that cannot start fails the whole audio
// subsystem: the silent driver then keeps the bell's timing without a sound.
void openSpeaker() {
    Quieted quieted = quietStandardError();
    if (!openDevice()) {
        platform::machine::logEvent("sound: no device (%s); the bell is silent", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
    }
    restoreStandardError(quieted);
}

void closeSpeaker() {
    if (speaker.device == 0) return;
    SDL_CloseAudioDevice(speaker.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    speaker.device = 0;
}

void beep() {
    if (speaker.device == 0) return;
    int count = speaker.rate * BEEP_MS / 1000;
    int halfPeriod = speaker.rate / (2 * BEEP_HZ);
    for (int i = 0; i < count; ++i)
        speaker.samples[i] = (i / halfPeriod) % 2 == 0 ? AMPLITUDE : -AMPLITUDE;
    SDL_QueueAudio(speaker.device, speaker.samples, static_cast<Uint32>(count * sizeof(int16_t)));
    SDL_PauseAudioDevice(speaker.device, 0);
}

}  // namespace platform::window
