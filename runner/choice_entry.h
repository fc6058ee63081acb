#pragma once
// One task position of the current student (library/student_test.h).
#include "library/student_test.h"

namespace runner {

using library::ChoiceEntry;
using library::OUTCOME_CORRECT;
using library::OUTCOME_TIMEOUT;

}  // namespace runner
