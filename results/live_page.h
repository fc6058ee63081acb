#pragma once
// The live view's page (UTF-8 HTML, self-contained, reloading itself every second): a
// row per PC with its test so far, the students finished today, the newest first, and
// the class so far: marks and each task's share correct, as the report shows them.
#include <string>

#include "results/live_classroom.h"

namespace results {

constexpr int LIVE_RELOAD_SECONDS = 1;

// shownAt: the time of day the page stands for ("09:41:05").
std::string livePage(const LiveClassroom& room, const std::string& shownAt);

}  // namespace results
