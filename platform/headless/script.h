#pragma once
// The key script of a headless run: its commands read and checked as a whole, each
// key its own item. Leaves out running it (player.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/keys.h"

namespace platform::headless {

enum class ItemKind : uint8_t { KEY, AHEAD, WAIT, SNAP, SCREEN, SIGNAL, AWAIT };

struct ScriptItem {
    ItemKind kind = ItemKind::KEY;
    ScriptKey key;       // KEY, AHEAD
    int64_t waitUs = 0;  // WAIT
    std::string path;    // SNAP, SCREEN, AWAIT
    int signal = 0;      // SIGNAL: the one the program sends itself
};

// Reads a script; false with *error set to "line N: reason" for the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptItem>* items, std::string* error);

}  // namespace platform::headless
