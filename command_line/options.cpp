/*
 * Builds a program's help from its own strings plus a set that all programs share, and acts on the
 * first argument that starts with '-'. handleOptions reads the language once and hands it to
 * helpText and usageLine, which pick both sets of strings by it. The results are returned as
 * strings, and only handleOptions prints.
 */
#include "command_line/options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "command_line/language.h"
#include "command_line/version.h"

namespace command_line {

namespace {

// What every program's help says the same way, in one language.
struct SharedText {
    const char* usage;
    const char* helpOption;
    const char* versionOption;
    const char* manualPage;     // before "man" and the program's name
    const char* fullManual;     // before the manual's path
    const char* sourceManual;   // the manual's place outside an installation
    const char* unknownOption;  // "%s": the program, then the option
};

// Filled by position, so the strings must follow the field order of SharedText; two swapped ones
// would still compile. unknownOption serves as a printf format and needs exactly two %s in each
// language.
constexpr SharedText ENGLISH_TEXT = {"Usage: ",
                                     "show this help and end",
                                     "show the version and end",
                                     "Manual page: man ",
                                     "Full manual: ",
                                     "docs/manual.md in the project's source folder",
                                     "%s: unknown option %s\n"};

constexpr SharedText RUSSIAN_TEXT = {"Использование: ",
                                     "показать эту справку и завершить работу",
                                     "показать версию и завершить работу",
                                     "Страница руководства: man ",
                                     "Полное руководство: ",
                                     "docs/manual.md в папке исходных текстов проекта",
                                     "%s: неизвестный параметр %s\n"};

// The installed manual beside the program's folder, else none (empty).
std::string installedManual() {
    std::error_code error;
    // On Linux this link names the running executable, so the result does not depend on the
    // working directory or PATH.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path manual = program.parent_path() / QUIZ_MANUAL_FROM_BINDIR;
    // error is tested first because exists() overwrites it; a failed read_symlink thus ends in the
    // empty result.
    if (!error && std::filesystem::exists(manual, error)) return manual.lexically_normal();
    return {};
}

const SharedText& sharedText(Language language) {
    return language == Language::RUSSIAN ? RUSSIAN_TEXT : ENGLISH_TEXT;
}

const HelpText& ownText(const ProgramHelp& help, Language language) {
    return language == Language::RUSSIAN ? help.russian : help.english;
}

// A line of the option column: the option, blanks to the column, what it does.
std::string optionLine(const char* option, const char* what, int column) {
    std::string line = std::string("  ") + option;
    // With column 16, "  --version" (11 characters) gets 5 blanks. An option reaching past the
    // column still gets one, and max also keeps a negative count from turning into a huge size_t.
    line.append(static_cast<size_t>(std::max(1, column - static_cast<int>(line.size()))), ' ');
    return line + what + "\n";
}

}  // namespace

std::string usageLine(const ProgramHelp& help, Language language) {
    const HelpText& own = ownText(help, language);
    // Operands "CONFIG" give "--version | CONFIG]"; empty ones leave out the bar too.
    return std::string(sharedText(language).usage) + help.name + " [-h | --help | --version" +
           (own.operands[0] != '\0' ? " | " : "") + own.operands + "]\n";
}

std::string helpText(const ProgramHelp& help, Language language) {
    const HelpText& own = ownText(help, language);
    const SharedText& shared = sharedText(language);
    std::string text = usageLine(help, language) + own.about + "\n\n" + own.operandLines +
                       optionLine("-h, --help", shared.helpOption, own.optionColumn) +
                       optionLine("--version", shared.versionOption, own.optionColumn) + "\n";
    if (own.notes[0] != '\0') text += std::string(own.notes) + "\n";
    text += std::string(own.exitStatus) + "\n";
    const std::string installed = installedManual();
    // readme may point into installed, which therefore has to live until the return line has
    // copied the text.
    const char* readme = installed.empty() ? shared.sourceManual : installed.c_str();
    return text + shared.manualPage + help.name + "\n" + shared.fullManual + readme + "\n";
}

int handleOptions(int argc, char** argv, const ProgramHelp& help) {
    const Language language = messageLanguage();
    const HelpText& own = ownText(help, language);
    const SharedText& shared = sharedText(language);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Operands are passed over, so an option after them still counts. A lone "-" is not an
        // operand here and ends up refused.
        if (argument[0] != '-') continue;
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            std::fputs(helpText(help, language).c_str(), stdout);
            return 0;
        }
        // Tested before --version, so a program can claim that option for itself, but not -h or
        // --help.
        if (help.ownOption != nullptr && std::strcmp(argument, help.ownOption) == 0)
            return OWN_OPTION;
        if (std::strcmp(argument, "--version") == 0) {
            printVersion(stdout, help.name, own.about);
            return 0;
        }
        // The first unknown option ends the search: "-x --help" is refused and no help is printed.
        std::fprintf(stderr, shared.unknownOption, help.name, argument);
        std::fputs(usageLine(help, language).c_str(), stderr);
        return EXIT_REFUSED;
    }
    return GO_ON;
}

}  // namespace command_line
