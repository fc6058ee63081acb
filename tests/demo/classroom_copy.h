#pragma once
// A copy of the demo classroom as built, in a new folder of the test's own.
#include <string>

namespace tests_demo {

// The folder's path; the demo's files are copied into it.
std::string make(const std::string& name);

}  // namespace tests_demo
