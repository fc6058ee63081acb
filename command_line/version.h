#pragma once
// What --version prints for every program of the package, as GNU programs print it:
// the program and the release, what the program is, the copyright and the licence.
#include <cstdio>

namespace command_line {

// about: one line, what the program is (the help's own), in the locale's language.
void printVersion(std::FILE* out, const char* name, const char* about);

}  // namespace command_line
