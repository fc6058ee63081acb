#pragma once
// The running program's own file, as DOS gives it to a program.
namespace dos {

// The program's path with its folder, as the host names it (for instance
// /usr/bin/quizrun); separators are '/'.
const char* programPath();

}  // namespace dos
