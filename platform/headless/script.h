#pragma once
// The key script of a headless run: its commands read and checked as a whole, each
// key its own item. Leaves out running it (player.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/keys.h"

namespace platform::headless {

enum class ItemKind : uint8_t { KEY, AHEAD, WAIT, SNAP, SCREEN, SIGNAL, AWAIT, POINTER };

// What the mouse does at a POINTER item: the pointer goes to (x, y) in screen pixels,
// then the left button goes down, up, or down and up (a click).
struct PointerStep {
    int16_t x = 0;
    int16_t y = 0;
    bool press = false;
    bool release = false;
};

struct ScriptItem {
    ItemKind kind = ItemKind::KEY;
    ScriptKey key;        // KEY, AHEAD
    int64_t waitUs = 0;   // WAIT
    std::string path;     // SNAP, SCREEN, AWAIT
    int signal = 0;       // SIGNAL: the one the program sends itself
    PointerStep pointer;  // POINTER
};

// Reads a script; false with *error set to "line N: reason" for the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptItem>* items, std::string* error);

}  // namespace platform::headless
