#pragma once
// The headless front end: nothing is shown or heard; the script is the only input.
#include "platform/machine/frontend.h"

namespace headless {

void makeFrontend(machine::Frontend* frontend);

}  // namespace headless
