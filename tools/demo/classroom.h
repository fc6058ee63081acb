#pragma once
// The demo classroom's own files beside its task library: the runner's configuration
// QUIZCONF and the roster, as the CP866 text files the runner reads.
#include <string>

namespace tools::demo {

constexpr const char* LIBRARY_NAME = "quiz_lib.qzl";  // the editor's default library name
constexpr const char* CONFIG_NAME = "QUIZCONF";
constexpr const char* ROSTER_NAME = "students.nam";
constexpr const char* RESULTS_NAME = "quizer.res";

// QUIZCONF: three tasks a student, a minute each, three minutes in all, verdicts shown.
std::string configText();
// The roster: a heading and a few students of one class, CR LF lines, one Ctrl-Z at the end.
std::string rosterText();

}  // namespace tools::demo
