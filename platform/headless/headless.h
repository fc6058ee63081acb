#pragma once
// The headless front end: nothing is shown or heard; the script is the only input.
#include "platform/machine/frontend.h"

namespace platform::headless {

void makeFrontend(platform::machine::Frontend* frontend);

}  // namespace platform::headless
