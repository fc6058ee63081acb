// The script runs as a sequence of items, each starting when the one before is done.
// Time is kept in microseconds; display frames carry the remainder of 1/60 s on, so
// sixty of them make exactly one second.
#include "platform/headless/player.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/headless/snapshot.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"

namespace platform::headless {

namespace {

constexpr int64_t NOT_YET = -1;
constexpr int64_t US_PER_SECOND = 1000000;
constexpr int64_t FRAMES_PER_SECOND = 60;

struct Player {
    std::vector<ScriptItem> items;
    size_t next = 0;  // the item now in progress
    int64_t nowUs = 0;
    int64_t itemStartUs = 0;           // when the item in progress started
    int64_t lookingSinceUs = NOT_YET;  // start of the program's present look for a key
    int64_t pausingSinceUs = NOT_YET;  // start of the program's present timed pause
    int64_t endedUs = NOT_YET;         // when the last item was done
    int64_t idleLimitUs = 0;
    int64_t frameCarry = 0;    // sixtieths of a microsecond the frames so far fell short
    int64_t pointerSteps = 0;  // the mouse's steps done, which end a wait as a key does
};

Player player;

// When the item in progress becomes due, or platform::machine::NEVER while it waits on the program.
int64_t dueUs() {
    if (player.next >= player.items.size()) return platform::machine::NEVER;
    const ScriptItem& item = player.items[player.next];
    switch (item.kind) {
        case ItemKind::AHEAD:
            return player.itemStartUs;
        case ItemKind::WAIT:
            return player.itemStartUs + item.waitUs;
        case ItemKind::SNAP:
        case ItemKind::SCREEN:
        case ItemKind::SIGNAL:
        case ItemKind::AWAIT:
            if (player.pausingSinceUs != NOT_YET)
                return std::max(player.itemStartUs, player.pausingSinceUs + KEY_LOOK_US);
            [[fallthrough]];
        default:
            if (player.lookingSinceUs == NOT_YET) return platform::machine::NEVER;
            return std::max(player.itemStartUs, player.lookingSinceUs + KEY_LOOK_US);
    }
}

// Holds the program, its virtual clock standing, until the file exists in real time
// (another program made it) or a signal asks for the end.
void awaitFile(const char* path) {
    platform::machine::logEvent("await %s", path);
    const struct timespec pause = {0,
                                   1000 * 1000};  // two programs released together go on together
    while (access(path, F_OK) != 0 && !platform::machine::hangUpDue()) nanosleep(&pause, nullptr);
}

void perform(const ScriptItem& item) {
    switch (item.kind) {
        case ItemKind::KEY:
            platform::bios::setShiftFlags(item.key.shiftFlags);
            platform::bios::storeKey(item.key.code);
            player.lookingSinceUs = NOT_YET;  // the next key needs a look of its own
            break;
        case ItemKind::AHEAD:
            platform::bios::storeKey(item.key.code);
            break;
        case ItemKind::SNAP:
            writeSnapshot(item.path.c_str());
            break;
        case ItemKind::SCREEN:
            writeScreenText(item.path.c_str());
            break;
        case ItemKind::SIGNAL:
            // SIGKILL stops the program as a power cut does: nothing more is written.
            raise(item.signal);
            break;
        case ItemKind::AWAIT:
            awaitFile(item.path.c_str());
            break;
        case ItemKind::POINTER:
            platform::bios::moveMouse(item.pointer.x, item.pointer.y);
            if (item.pointer.press)
                platform::bios::setMouseButton(platform::bios::MOUSE_LEFT, true);
            if (item.pointer.release)
                platform::bios::setMouseButton(platform::bios::MOUSE_LEFT, false);
            player.lookingSinceUs = NOT_YET;  // as a key: the next step needs a look of its own
            ++player.pointerSteps;
            break;
        case ItemKind::WAIT:
            break;
    }
}

// Does every item that is due now. Keys wait while the program has interrupts off.
void advance() {
    while (player.next < player.items.size() && dueUs() <= player.nowUs) {
        const ScriptItem& item = player.items[player.next];
        bool keyItem = item.kind == ItemKind::KEY || item.kind == ItemKind::AHEAD;
        if (keyItem && !platform::bios::interruptsEnabled()) return;
        perform(item);
        ++player.next;
        player.itemStartUs = player.nowUs;
    }
    if (player.next == player.items.size() && player.endedUs == NOT_YET) {
        player.endedUs = player.nowUs;
    }
}

int64_t idleDeadlineUs() {
    return player.endedUs == NOT_YET ? platform::machine::NEVER
                                     : player.endedUs + player.idleLimitUs;
}

void stopWhenIdle() {
    if (player.nowUs < idleDeadlineUs()) return;
    std::fprintf(stderr, "script ended while the program waits for a key\n");
    platform::machine::exit(EXIT_IDLE);
}

// Runs the clock to deadlineUs; with stopOnKey, only until a key is stored on the way.
// A hang-up a signal asked for ends it at once, so the program gets to it.
void runUntil(int64_t deadlineUs, bool stopOnKey) {
    uint16_t tail = platform::bios::readDataWord(platform::bios::KB_TAIL);
    const int64_t pointerSteps = player.pointerSteps;
    for (;;) {
        advance();
        bool keyCame =
            stopOnKey && (platform::bios::readDataWord(platform::bios::KB_TAIL) != tail ||
                          player.pointerSteps != pointerSteps);
        if (keyCame || platform::machine::hangUpDue() || player.nowUs >= deadlineUs) return;
        int64_t step = std::min({deadlineUs, dueUs(), idleDeadlineUs()});
        if (step == platform::machine::NEVER) {
            // A wait without end is a wait for a key: the next key item can now be timed.
            playerKeyLook(false);
            continue;
        }
        player.nowUs = std::max(step, player.nowUs + 1);
        stopWhenIdle();
    }
}

}  // namespace

void startPlayer(std::vector<ScriptItem> items, int64_t startMs, int64_t idleLimitMs) {
    player = Player{};
    player.items = std::move(items);
    player.nowUs = startMs * 1000;
    player.itemStartUs = player.nowUs;
    player.idleLimitUs = idleLimitMs * 1000;
    advance();
}

int64_t playerNowMs() {
    return player.nowUs / 1000;
}

void playerIdleLook() {
    player.nowUs += IDLE_LOOK_US;
    advance();
    stopWhenIdle();
}

void playerWaitUntil(int64_t deadlineMs) {
    runUntil(deadlineMs == platform::machine::NEVER ? platform::machine::NEVER : deadlineMs * 1000,
             true);
}

void playerKeyLook(bool found) {
    if (found) {
        player.lookingSinceUs = NOT_YET;
    } else if (player.lookingSinceUs == NOT_YET) {
        player.lookingSinceUs = player.nowUs;
    }
}

void playerPause(int64_t deadlineMs) {
    player.lookingSinceUs = NOT_YET;  // a pause ends the look before it
    player.pausingSinceUs = player.nowUs;
    runUntil(deadlineMs * 1000, false);
    player.pausingSinceUs = NOT_YET;
}

void playerWaitFrame() {
    player.frameCarry += US_PER_SECOND;
    int64_t frameUs = player.frameCarry / FRAMES_PER_SECOND;
    player.frameCarry -= frameUs * FRAMES_PER_SECOND;
    runUntil(player.nowUs + frameUs, false);
}

}  // namespace platform::headless
