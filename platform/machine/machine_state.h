#pragma once
// The machine's one state record, shared by the files of the machine unit only.
#include <cstdint>
#include <cstdio>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace machine {

struct Machine {
    Video video = Video::WINDOW;
    bool scripted = false;
    Frontend frontend = {};  // filled by start; the silent front end until then
    void (*closeHandler)() = nullptr;
    FILE* log = nullptr;
    bool seedSet = false;
    uint32_t seed = 0;
};

extern Machine state;

// The host's clock in milliseconds since 1970 of local time.
int64_t hostNowMs();

}  // namespace machine
