#pragma once
// The running program's own file, as DOS gives it to a program.
namespace platform::dos {

// The program's path with its folder, as the host names it (for instance
// /usr/bin/quizrun); separators are '/'.
const char* programPath();

}  // namespace platform::dos
