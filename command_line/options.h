#pragma once
// The options every program of the package knows, before it starts anything: -h and
// --help print the help, --version the version, in Russian under a Russian locale and
// in English otherwise. Any other argument that starts with '-' is refused.
#include <string>

#include "command_line/language.h"

namespace command_line {

// A program's own part of its help in one language (UTF-8). The shared part (the
// usage line's options, the option lines, the manual) is added around it, so every
// program's help has one layout: the usage line, what the program is, the operands'
// and options' lines in one column, the notes, the exit status, the manual.
struct HelpText {
    const char* operands;      // the usage line's operands after the options: "CONFIG", ""
    const char* about;         // one line: what the program is; also the version's 2nd line
    const char* operandLines;  // lines naming the operands and options, or ""
    const char* notes;         // lines on how the program is used, or ""
    const char* exitStatus;    // lines naming the exit codes: "Exit status: ..."
    int optionColumn = 16;     // where the option lines' descriptions start
};

struct ProgramHelp {
    const char* name;  // "quizrun"
    HelpText english;
    HelpText russian;
    const char* ownOption = nullptr;  // an option the program handles itself, or none
};

constexpr int GO_ON = -1;
constexpr int OWN_OPTION = -2;
constexpr int EXIT_REFUSED = 2;

// Looks through the arguments for options; the first one decides. Returns GO_ON when
// there is none, OWN_OPTION for the program's own option, 0 after printing the help or the version
// on standard output, and EXIT_REFUSED after printing on standard error the refused option and the
// help's first line (the usage line).
int handleOptions(int argc, char** argv, const ProgramHelp& help);

// The help as -h prints it, and its first line, the usage line (ended by a line feed),
// in language: for a program that reads its options itself.
std::string helpText(const ProgramHelp& help, Language language);
std::string usageLine(const ProgramHelp& help, Language language);

}  // namespace command_line
