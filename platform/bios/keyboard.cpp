// The type-ahead buffer lives in the data area as the BIOS keeps it: head and tail
// are offsets from segment 0x40, the buffer is empty when they are equal and full
// when one more key would make them so (15 keys in 16 slots).
#include "platform/bios/keyboard.h"

#include <array>
#include <cassert>

#include "platform/bios/video.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"

namespace platform::bios {

namespace {

using DataArea = std::array<uint8_t, 256>;

constexpr DataArea powerOnDataArea() {
    DataArea area{};
    // Setting the low bytes is enough: the start offset fits in one byte and the high bytes are
    // already 0.
    area[KB_HEAD] = area[KB_TAIL] = KB_BUFFER_START;
    return area;
}

struct Keyboard {
    DataArea dataArea = powerOnDataArea();
    // Kept outside dataArea, so writes to the data area cannot change it.
    bool interruptsOff = false;
    Layout layout = Layout::LATIN;
};

Keyboard keyboard;

// Steps one word on and wraps after the last slot: 0x3C + 2 is 0x3E, the end, so the result is
// 0x1E.
uint16_t nextSlot(uint16_t offset) {
    offset = static_cast<uint16_t>(offset + 2);
    return offset >= KB_BUFFER_END ? KB_BUFFER_START : offset;
}

// A head or tail outside the buffer (a program wrote nonsense) is taken as the start.
uint16_t pointer(uint16_t offset) {
    uint16_t value = readDataWord(offset);
    // An odd offset would straddle two slots, so it is refused as well.
    bool inside = value >= KB_BUFFER_START && value < KB_BUFFER_END && (value & 1) == 0;
    return inside ? value : KB_BUFFER_START;
}

// Looks at the head without moving it; *code is left alone when the buffer is empty.
bool peekKey(uint16_t* code) {
    uint16_t head = pointer(KB_HEAD);
    if (head == pointer(KB_TAIL)) return false;
    *code = readDataWord(head);
    return true;
}

}  // namespace

uint8_t readDataByte(uint16_t offset) {
    assert(offset < 256 && "bios::readDataByte: the data area has 256 bytes");
    return keyboard.dataArea[offset];
}

uint16_t readDataWord(uint16_t offset) {
    // The limit is one lower than for a byte because offset + 1 is read too; the low byte comes
    // first.
    assert(offset < 255 && "bios::readDataWord: the data area has 256 bytes");
    return static_cast<uint16_t>(keyboard.dataArea[offset] | (keyboard.dataArea[offset + 1] << 8));
}

void writeDataByte(uint16_t offset, uint8_t value) {
    assert(offset < 256 && "bios::writeDataByte: the data area has 256 bytes");
    keyboard.dataArea[offset] = value;
}

void writeDataWord(uint16_t offset, uint16_t value) {
    assert(offset < 255 && "bios::writeDataWord: the data area has 256 bytes");
    keyboard.dataArea[offset] = static_cast<uint8_t>(value);
    keyboard.dataArea[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void disableInterrupts() {
    keyboard.interruptsOff = true;
}
void enableInterrupts() {
    keyboard.interruptsOff = false;
}
bool interruptsEnabled() {
    return !keyboard.interruptsOff;
}

void pollHost() {
    // Returning before pollEvents leaves the events with the front end until a poll after
    // interrupts are back on.
    if (!interruptsEnabled()) return;
    platform::machine::activeFrontend().pollEvents();
    platform::machine::hangUpIfSignalled();
}

bool storeKey(uint16_t code) {
    uint16_t tail = pointer(KB_TAIL);
    uint16_t next = nextSlot(tail);
    if (next == pointer(KB_HEAD)) {
        bell();
        return false;
    }
    // The slot is filled before the tail moves on, so the tail never passes a slot without its
    // key.
    writeDataWord(tail, code);
    writeDataWord(KB_TAIL, next);
    // Only a letter changes the layout; digits and codes with character 0 leave it as it was.
    letterLayout(static_cast<uint8_t>(code), &keyboard.layout);
    return true;
}

void setShiftFlags(uint8_t flags) {
    writeDataByte(KB_FLAGS, flags);
}

Layout typingLayout() {
    return keyboard.layout;
}

void setTypingLayout(Layout layout) {
    keyboard.layout = layout;
}

void resetKeyboard() {
    // Clears the whole data area, not just the buffer and the flags.
    keyboard.dataArea = powerOnDataArea();
    keyboard.interruptsOff = false;
    keyboard.layout = Layout::LATIN;
}

bool keyBuffered() {
    return pointer(KB_HEAD) != pointer(KB_TAIL);
}

bool keyWaiting(uint16_t* code) {
    pollHost();
    uint16_t key = 0;
    bool found = peekKey(&key);
    // Each look is reported with its outcome, and only an empty one also counts as idle.
    platform::machine::keyLook(found);
    if (!found) {
        platform::machine::idleLook();
        return false;
    }
    if (code != nullptr) *code = key;
    return true;
}

namespace {

// Waits for a key until the clock reaches deadlineMs; false when none came by then.
bool awaitKeyUntil(int64_t deadlineMs, uint16_t* key) {
    pollHost();
    // The buffer is checked before the deadline, so a key that is already there is returned even
    // if time has run out.
    while (!peekKey(key)) {
        if (platform::machine::nowMs() >= deadlineMs) return false;
        platform::machine::keyLook(false);
        // The wait may end early, as keyboardClock's does when a key is stored, so the loop polls
        // and looks again instead of taking the deadline as reached.
        platform::machine::waitUntil(deadlineMs);
        pollHost();
    }
    platform::machine::keyLook(true);
    return true;
}

uint16_t removeKey(uint16_t key) {
    // Moves the head past the key that was just peeked; the key argument is only logged and
    // returned. Going through pointer also replaces an invalid head with a valid one.
    writeDataWord(KB_HEAD, nextSlot(pointer(KB_HEAD)));
    platform::machine::logEvent("key 0x%04X", key);
    return key;
}

}  // namespace

uint16_t awaitKey() {
    uint16_t key = 0;
    awaitKeyUntil(platform::machine::NEVER, &key);
    return key;
}

uint16_t readKey() {
    return removeKey(awaitKey());
}

uint16_t readKeyWithin(int64_t ms) {
    uint16_t key = 0;
    // With ms 0, a key that is buffered or arrives in the first poll is still returned.
    return awaitKeyUntil(platform::machine::nowMs() + ms, &key) ? removeKey(key) : 0;
}

uint8_t shiftState() {
    // Polls first so that shift changes still pending at the host show in the flags.
    pollHost();
    return readDataByte(KB_FLAGS);
}

}  // namespace platform::bios
