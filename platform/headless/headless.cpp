// Every call of the headless front end does nothing: keys come from the script player,
// time from the virtual clock, and the bell is only logged.
#include "platform/headless/headless.h"

namespace platform::headless {

namespace {

void nothing() {}
void noWait(int64_t) {}

}  // namespace

void makeFrontend(platform::machine::Frontend* frontend) {
    *frontend = {nothing, nothing, noWait, nothing, nothing, nothing, nothing, nothing};
}

}  // namespace platform::headless
