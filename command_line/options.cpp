#include "command_line/options.h"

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
    const char* optionLines;
    const char* manual;         // "%s": the program's name, then the README's path
    const char* sourceManual;   // the README's place outside an installation
    const char* unknownOption;  // "%s": the program, then the option
};

constexpr SharedText ENGLISH_TEXT = {"Usage: ",
                                     "  -h, --help    show this help and end\n"
                                     "  --version     show the version and end\n",
                                     "Manual page: man %s\nFull manual: %s\n",
                                     "README.md in the project's source folder",
                                     "%s: unknown option %s\n"};

constexpr SharedText RUSSIAN_TEXT = {"Использование: ",
                                     "  -h, --help    показать эту справку и завершить работу\n"
                                     "  --version     показать версию и завершить работу\n",
                                     "Страница руководства: man %s\nПолное руководство: %s\n",
                                     "README.md в папке исходных текстов проекта",
                                     "%s: неизвестный параметр %s\n"};

// The installed README beside the program's folder, else none (empty).
std::string installedManual() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path manual = program.parent_path() / QUIZ_MANUAL_FROM_BINDIR;
    if (!error && std::filesystem::exists(manual, error)) return manual.lexically_normal();
    return {};
}

void printUsage(std::FILE* out, const char* name, const HelpText& own, const SharedText& shared) {
    std::fprintf(out, "%s%s [-h | --help | --version%s%s]\n", shared.usage, name,
                 own.operands[0] != '\0' ? " | " : "", own.operands);
}

void printHelp(const char* name, const HelpText& own, const SharedText& shared) {
    printUsage(stdout, name, own, shared);
    std::printf("%s\n\n%s%s\n", own.about, own.operandLines, shared.optionLines);
    if (own.notes[0] != '\0') std::printf("%s\n", own.notes);
    std::printf("%s\n", own.exitStatus);
    const std::string manual = installedManual();
    std::printf(shared.manual, name, manual.empty() ? shared.sourceManual : manual.c_str());
}

}  // namespace

int handleOptions(int argc, char** argv, const ProgramHelp& help) {
    const bool russian = messageLanguage() == Language::RUSSIAN;
    const HelpText& own = russian ? help.russian : help.english;
    const SharedText& shared = russian ? RUSSIAN_TEXT : ENGLISH_TEXT;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-') continue;
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            printHelp(help.name, own, shared);
            return 0;
        }
        if (help.ownOption != nullptr && std::strcmp(argument, help.ownOption) == 0)
            return OWN_OPTION;
        if (std::strcmp(argument, "--version") == 0) {
            printVersion(stdout, help.name, own.about);
            return 0;
        }
        std::fprintf(stderr, shared.unknownOption, help.name, argument);
        printUsage(stderr, help.name, own, shared);
        return EXIT_REFUSED;
    }
    return GO_ON;
}

}  // namespace command_line
