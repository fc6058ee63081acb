#pragma once
// The BIOS keyboard service (interrupt 0x16) and its type-ahead buffer in the
// emulated BIOS data area at segment 0x40: head word 0x1A, tail word 0x1C, 16 word
// slots from 0x1E to 0x3C, shift flags at 0x17. Host keys arrive through storeKey,
// as the keyboard interrupt would put them.
#include <cstdint>

#include "platform/bios/key_layout.h"

namespace platform::bios {

constexpr uint16_t KB_FLAGS = 0x17;
constexpr uint16_t KB_HEAD = 0x1A;
constexpr uint16_t KB_TAIL = 0x1C;
constexpr uint16_t KB_BUFFER_START = 0x1E;
constexpr uint16_t KB_BUFFER_END = 0x3E;

// Shift flag bits (function 2).
constexpr uint8_t SHIFT_RIGHT = 0x01;
constexpr uint8_t SHIFT_LEFT = 0x02;
constexpr uint8_t SHIFT_CTRL = 0x04;
constexpr uint8_t SHIFT_ALT = 0x08;
constexpr uint8_t SHIFT_NUM_LOCK = 0x20;
constexpr uint8_t SHIFT_CAPS_LOCK = 0x40;

// Key codes the programs test: scan code in the high byte, character in the low byte.
constexpr uint16_t KEY_ESC = 0x011B;
constexpr uint16_t KEY_ENTER = 0x1C0D;
constexpr uint16_t KEY_UP = 0x4800;
constexpr uint16_t KEY_DOWN = 0x5000;
constexpr uint16_t KEY_LEFT = 0x4B00;
constexpr uint16_t KEY_RIGHT = 0x4D00;
constexpr uint16_t KEY_HOME = 0x4700;
constexpr uint16_t KEY_END = 0x4F00;
constexpr uint16_t KEY_PGUP = 0x4900;
constexpr uint16_t KEY_PGDN = 0x5100;
constexpr uint16_t KEY_CTRL_PGUP = 0x8400;
constexpr uint16_t KEY_CTRL_PGDN = 0x7600;
constexpr uint16_t KEY_INS = 0x5200;
constexpr uint16_t KEY_DEL = 0x5300;
constexpr uint16_t KEY_BACKSPACE = 0x0E08;
constexpr uint16_t KEY_TAB = 0x0F09;
constexpr uint16_t KEY_SPACE = 0x3920;
constexpr uint16_t KEY_F1 = 0x3B00;
constexpr uint16_t KEY_GREY_PLUS = 0x4E2B;
constexpr uint16_t KEY_GREY_MINUS = 0x4A2D;
constexpr uint16_t KEY_GREY_STAR = 0x372A;

// Function 0: waits (sleeping) until a key is in the buffer, removes and returns it.
uint16_t readKey();
// Waits as function 0 does and returns the key without removing it (it is not yet read).
uint16_t awaitKey();
// Function 0 for at most ms milliseconds: the key removed, or 0 when none came in time.
uint16_t readKeyWithin(int64_t ms);
// Function 1: true when a key waits; *code (when given) gets it, the key stays.
bool keyWaiting(uint16_t* code = nullptr);
// True when the buffer holds a key; takes in no host events and counts as no look.
bool keyBuffered();
// Function 2: the shift flags byte.
uint8_t shiftState();

// The BIOS data area at segment 0x40, offsets 0x00 to 0xFF.
uint8_t readDataByte(uint16_t offset);
uint16_t readDataWord(uint16_t offset);
void writeDataByte(uint16_t offset, uint8_t value);
void writeDataWord(uint16_t offset, uint16_t value);

// CLI / STI: while interrupts are off, no host key is stored into the buffer.
void disableInterrupts();
void enableInterrupts();
// False between disableInterrupts and enableInterrupts: the front ends then hold host keys back.
bool interruptsEnabled();
// The keyboard interrupt's host side: takes in the front end's events (keys, window
// close) and a hang-up a signal asked for, unless interrupts are off. Called by the keyboard
// service and the host clock.
void pollHost();

// The keyboard interrupt's side: puts a key at the tail. A full buffer drops it,
// sounds the bell and returns false.
bool storeKey(uint16_t code);
// Host side of the shift flags (the window and the script set them).
void setShiftFlags(uint8_t flags);
// The layout the keyboard types letters on, as far as the keyboard service can tell:
// the one of the last letter stored, or the one the front end last switched to (the
// window's own Right Ctrl switch). Latin at power-on.
Layout typingLayout();
void setTypingLayout(Layout layout);

// Empties the buffer and clears the flags (power-on state).
void resetKeyboard();

}  // namespace platform::bios
