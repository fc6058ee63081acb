#pragma once
// Pages in a real browser, headless Chromium: a fresh profile in the test's folder,
// nothing fetched, no sandbox only for root (which Chromium refuses it to).
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace tests_support {

// Runs chromium --headless in folder with the arguments (a page, --screenshot=...,
// --print-to-pdf=...), for at most two minutes.
Outcome chromium(const std::string& folder, std::vector<std::string> args);

}  // namespace tests_support
