/*
 * Tells the long tests whether to run their full or short counts, from QUIZ_LONG_RUNS in the
 * environment.
 */
#include "tests/reliability/long_runs.h"

#include <cstdlib>
#include <cstring>

namespace tests_reliability {

bool enabled() {
    const char* value = std::getenv("QUIZ_LONG_RUNS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

int count(int shortCount, int fullCount) {
    return enabled() ? fullCount : shortCount;
}

}  // namespace tests_reliability
