#include "platform/window/key_events.h"

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866.h"
#include "platform/window/sdl_keys.h"

namespace platform::window {
namespace {

// A shift change that comes within CHORD_MS of a stored key was pressed with it (a
// chord sent at once, as by a tool that types); it is held until the program has
// taken the key and GRACE_MS have passed, so that the program sees the shift state
// the key was typed with.
constexpr uint32_t CHORD_MS = 20;
constexpr uint64_t GRACE_MS = 50;
constexpr int QUEUE_SIZE = 512;

struct KeyEvents {
    SDL_Event queue[QUEUE_SIZE] = {};
    int head = 0;
    int count = 0;
    platform::bios::Layout layout = platform::bios::Layout::LATIN;
    uint8_t flags = 0;
    bool rightCtrlAlone = false;  // Right Ctrl is down and only shift keys came since
    bool textFollows = false;     // the next text belongs to the last key pressed
    uint8_t awaitingScan = 0;     // a press that waits for the desktop's character
    platform::bios::Modifiers awaitingModifiers;
    bool storedRecently = false;
    uint32_t storedAtMs = 0;  // SDL timestamp of the last key stored
    uint64_t bufferEmptySinceMs = 0;
};

KeyEvents state;

uint8_t flagsOf(uint16_t mod) {
    uint8_t flags = 0;
    if (mod & KMOD_RSHIFT) flags |= platform::bios::SHIFT_RIGHT;
    if (mod & KMOD_LSHIFT) flags |= platform::bios::SHIFT_LEFT;
    if (mod & KMOD_CTRL) flags |= platform::bios::SHIFT_CTRL;
    if (mod & KMOD_ALT) flags |= platform::bios::SHIFT_ALT;
    if (mod & KMOD_NUM) flags |= platform::bios::SHIFT_NUM_LOCK;
    if (mod & KMOD_CAPS) flags |= platform::bios::SHIFT_CAPS_LOCK;
    return flags;
}

platform::bios::Modifiers modifiersOf(uint8_t flags) {
    return platform::bios::Modifiers{
        (flags & (platform::bios::SHIFT_RIGHT | platform::bios::SHIFT_LEFT)) != 0,
        (flags & platform::bios::SHIFT_CTRL) != 0, (flags & platform::bios::SHIFT_ALT) != 0,
        (flags & platform::bios::SHIFT_CAPS_LOCK) != 0,
        (flags & platform::bios::SHIFT_NUM_LOCK) != 0};
}

void store(uint16_t code, uint32_t timestamp) {
    if (code == platform::bios::NO_KEY) return;
    platform::bios::storeKey(code);
    state.storedRecently = true;
    state.storedAtMs = timestamp;
    state.bufferEmptySinceMs = 0;
}

bool bufferEmpty() {
    return platform::bios::readDataWord(platform::bios::KB_HEAD) ==
           platform::bios::readDataWord(platform::bios::KB_TAIL);
}

// Whether a shift change must wait until the program has read the key before it.
bool holdsShiftChange(const SDL_KeyboardEvent& key, uint64_t nowMs) {
    if (!state.storedRecently || key.timestamp - state.storedAtMs >= CHORD_MS) return false;
    if (!bufferEmpty()) {
        state.bufferEmptySinceMs = 0;
        return true;
    }
    if (state.bufferEmptySinceMs == 0) state.bufferEmptySinceMs = nowMs;
    if (nowMs - state.bufferEmptySinceMs < GRACE_MS) return true;
    state.storedRecently = false;
    return false;
}

// A press that waited for text and got none: it types its US character.
void flushAwaitingKey() {
    if (state.awaitingScan == 0) return;
    store(platform::bios::fallbackCode(state.awaitingScan, state.awaitingModifiers),
          state.storedAtMs);
    state.awaitingScan = 0;
}

bool isModifier(SDL_Scancode scancode) {
    return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
           scancode == SDL_SCANCODE_CAPSLOCK || scancode == SDL_SCANCODE_NUMLOCKCLEAR;
}

void takeKeyDown(const SDL_KeyboardEvent& key) {
    SDL_Scancode scancode = key.keysym.scancode;
    if (scancode == SDL_SCANCODE_RCTRL) {
        state.rightCtrlAlone = !key.repeat;
        return;
    }
    if (isModifier(scancode)) return;  // Right Ctrl with Shift or Left Ctrl still switches
    state.rightCtrlAlone = false;
    platform::bios::PcKey pcKey = pcKeyOf(scancode);
    // A key the PC lacks (or a character the desktop typed on a spare key) gives only its text.
    state.textFollows = pcKey.scan != 0;
    if (pcKey.scan == 0) return;
    platform::bios::Modifiers modifiers = modifiersOf(state.flags);
    platform::bios::Press press = platform::bios::pressKey(pcKey, modifiers, state.layout);
    if (press.awaitsText) {
        state.awaitingScan = static_cast<uint8_t>(press.code >> 8);
        state.awaitingModifiers = modifiers;
        state.storedAtMs = key.timestamp;
        return;
    }
    store(press.code, key.timestamp);
}

void takeKeyUp(const SDL_KeyboardEvent& key) {
    state.textFollows = false;
    if (key.keysym.scancode != SDL_SCANCODE_RCTRL) return;
    if (state.rightCtrlAlone) {
        state.layout = state.layout == platform::bios::Layout::LATIN
                           ? platform::bios::Layout::CYRILLIC
                           : platform::bios::Layout::LATIN;
        platform::bios::setTypingLayout(state.layout);
    }
    state.rightCtrlAlone = false;
}

// Characters CP866 lacks come as '?', as everywhere the programs take UTF-8 text.
void takeText(const SDL_TextInputEvent& input) {
    bool belongsToPress = state.textFollows;
    state.textFollows = false;
    for (char byte : platform::charset::fromUtf8(input.text)) {
        auto character = static_cast<uint8_t>(byte);
        if (state.awaitingScan != 0) {
            store(static_cast<uint16_t>(state.awaitingScan << 8 | character), input.timestamp);
            state.awaitingScan = 0;
        } else if (!belongsToPress) {
            store(platform::bios::characterCode(character), input.timestamp);
        }
        belongsToPress = false;
    }
}

// Takes one event; false when it must wait (a held shift change).
bool takeEvent(const SDL_Event& event, uint64_t nowMs) {
    if (event.type == SDL_TEXTINPUT) {
        takeText(event.text);
        return true;
    }
    flushAwaitingKey();
    uint8_t flags = flagsOf(event.key.keysym.mod);
    if (flags != state.flags) {
        if (holdsShiftChange(event.key, nowMs)) return false;
        state.flags = flags;
        platform::bios::setShiftFlags(flags);
    }
    if (event.type == SDL_KEYDOWN)
        takeKeyDown(event.key);
    else
        takeKeyUp(event.key);
    return true;
}

}  // namespace

void queueKeyEvent(const SDL_Event& event) {
    if (state.count == QUEUE_SIZE) {  // held too long: let the shift change through
        state.storedRecently = false;
        processKeyEvents(0);
    }
    if (state.count == QUEUE_SIZE) return;  // interrupts stayed off: the key is lost, as on a PC
    state.queue[(state.head + state.count) % QUEUE_SIZE] = event;
    ++state.count;
}

void processKeyEvents(uint64_t nowMs) {
    if (!platform::bios::interruptsEnabled()) return;  // the keyboard interrupt waits for STI
    while (state.count > 0 && takeEvent(state.queue[state.head], nowMs)) {
        state.head = (state.head + 1) % QUEUE_SIZE;
        --state.count;
    }
}

uint64_t heldKeysDueMs() {
    if (state.count == 0 || !platform::bios::interruptsEnabled()) return 0;
    return state.bufferEmptySinceMs == 0 ? 0 : state.bufferEmptySinceMs + GRACE_MS;
}

platform::bios::Layout keyboardLayout() {
    return state.layout;
}

}  // namespace platform::window
