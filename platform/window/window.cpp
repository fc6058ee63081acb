#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/bios/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "platform/window/display_loss.h"
#include "platform/window/key_events.h"
#include "platform/window/kiosk.h"
#include "platform/window/mouse_events.h"
#include "platform/window/screen.h"
#include "platform/window/signal_wake.h"
#include "platform/window/speaker.h"

namespace platform::window {
namespace {

constexpr uint64_t FRAME_US = 1000000 / 60;
constexpr int64_t LONGEST_SLEEP_MS = 1000;
constexpr uint64_t UNSHOWN_LOOK_MS = 100;
constexpr int FREE_LOOKS = 8;

struct Window {
    char programName[64] = {};
    platform::bios::Layout titleLayout = platform::bios::Layout::LATIN;
    uint64_t screenDueMs = 0;  // when a changed screen may next be shown
    uint64_t nextFrameUs = 0;
    bool keyAnswerDue = false;  // a key came: the screen the program answers with is due
    int freeLooks = 0;          // looks left before the next wait that need not sleep
};

Window state;

// Split so that the product cannot overflow however long the machine has been up.
uint64_t nowUs() {
    uint64_t counter = SDL_GetPerformanceCounter();
    uint64_t perSecond = SDL_GetPerformanceFrequency();
    return counter / perSecond * 1000000 + counter % perSecond * 1000000 / perSecond;
}

void showTitle() {
    state.titleLayout = platform::bios::typingLayout();
    char title[96];
    std::snprintf(title, sizeof title, "%s [%s]", state.programName,
                  state.titleLayout == platform::bios::Layout::LATIN ? "Lat" : "Рус");
    setScreenTitle(title);
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    SDL_Scancode scancode = key.keysym.scancode;
    bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    return scancode == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

void handleEvent(const SDL_Event& event) {
    if (kioskKeeps(event) || takeMouseEvent(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            platform::machine::requestClose();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                invalidateScreen();
            break;
        case SDL_KEYDOWN:
            if (isFullscreenKey(event.key)) {
                if (!event.key.repeat) toggleFullscreen();
                break;
            }
            queueKeyEvent(event);
            break;
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            queueKeyEvent(event);
            break;
        default:
            break;
    }
}

// Takes in the pending host events; true when there were any.
bool takeEvents() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
        any = true;
    }
    processKeyEvents(SDL_GetTicks64());
    holdKiosk(SDL_GetTicks64());
    if (platform::bios::keyBuffered()) state.keyAnswerDue = true;
    if (platform::bios::typingLayout() != state.titleLayout) showTitle();
    return any;
}

// At most a screen a frame, but the first wait after the program took a key shows its
// answer at once.
void present() {
    const bool answer = state.keyAnswerDue && !platform::bios::keyBuffered();
    if (answer) state.keyAnswerDue = false;
    state.screenDueMs = showScreen(SDL_GetTicks64(), answer ? 0 : FRAME_MS);
}

void pollEvents() {
    takeEvents();
}

// Sleeps at most timeoutMs, less when the screen or a held key falls due first.
void sleepForEvents(int64_t timeoutMs) {
    uint64_t nowMs = SDL_GetTicks64();
    for (uint64_t dueMs : {state.screenDueMs, heldKeysDueMs(), kioskCheckDueMs()})
        if (dueMs != 0) timeoutMs = std::min(timeoutMs, static_cast<int64_t>(dueMs - nowMs));
    if (timeoutMs > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

// A look may fall between an erase and the next draw, so it shows only a screen that
// has gone unshown for long. After a few looks since the program last waited (as it
// answers a key) each look sleeps a millisecond, so a program looking in a loop never
// spins; the events that came meanwhile are taken after it.
void idleLook() {
    showScreen(SDL_GetTicks64(), UNSHOWN_LOOK_MS);
    if (state.freeLooks > 0)
        --state.freeLooks;
    else
        SDL_Delay(1);
    takeEvents();
}

void waitEvents(int64_t deadlineMs) {
    bool any = takeEvents();
    present();
    int64_t remainingMs = deadlineMs - platform::machine::nowMs();
    if (any || remainingMs <= 0) return;
    sleepForEvents(std::min(remainingMs, LONGEST_SLEEP_MS));
    state.freeLooks = FREE_LOOKS;
    takeEvents();
    present();
}

// Paced steps follow a 60 Hz frame clock; one that falls behind by a frame starts again.
// The step just drawn is shown at once, and a key that comes during the frame ends the
// wait, so the program meets it at once; the next step still waits for the frame's end.
void waitFrame() {
    showChangedScreen(SDL_GetTicks64());
    state.screenDueMs = 0;
    uint64_t nowUsValue = nowUs();
    if (state.nextFrameUs == 0 || nowUsValue > state.nextFrameUs + FRAME_US)
        state.nextFrameUs = nowUsValue;
    state.nextFrameUs += FRAME_US;
    state.freeLooks = FREE_LOOKS;
    const bool keyBefore = platform::bios::keyBuffered();
    while (nowUsValue < state.nextFrameUs) {
        SDL_WaitEventTimeout(nullptr,
                             static_cast<int>((state.nextFrameUs - nowUsValue + 999) / 1000));
        takeEvents();
        if (!keyBefore && platform::bios::keyBuffered()) {
            state.nextFrameUs -= FRAME_US;
            return;
        }
        nowUsValue = nowUs();
    }
}

void shutdown() {
    closeSpeaker();
    closeScreen();
    SDL_Quit();
}

// SDL falls back to an invisible screen when there is no display; that counts as none
// unless that driver was asked for by name.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || driver == nullptr) return driver != nullptr;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool refuse(const char* programName, const char* reason) {
    std::fprintf(stderr,
                 "%s: cannot open a window (%s); to run without a display, set "
                 "QUIZ_VIDEO=headless and give a key script in QUIZ_SCRIPT.\n",
                 programName, reason);
    SDL_Quit();
    return false;
}

}  // namespace

bool start(const char* programName, bool fullscreen, platform::machine::Frontend* frontend) {
    std::snprintf(state.programName, sizeof state.programName, "%s", programName);
    // Without X11 or Wayland only the console's own display is left to try.
    bool desktop = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
    // SIGINT and SIGTERM stay the machine's: SDL would make them a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return refuse(programName, desktop ? SDL_GetError() : "no display");
    if (!hasDisplay()) return refuse(programName, "no display");
    if (!openScreen(programName, fullscreen)) return refuse(programName, SDL_GetError());
    watchDisplayConnection();
    wakeOnSignals();
    // The mouse service takes motion and buttons (touch comes as the left button); the
    // wheel has no use and wakes no wait.
    SDL_EventState(SDL_MOUSEWHEEL, SDL_IGNORE);
    showTitle();
    openSpeaker();
    *frontend = platform::machine::Frontend{pollEvents, idleLook, waitEvents, present,
                                            waitFrame,  beep,     shutdown,   enterKiosk};
    return true;
}

}  // namespace platform::window
