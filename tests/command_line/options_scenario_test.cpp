// -h, --help and --version of quizrun, quizsmth and quiz-classroom as a user meets them
// (and the help's layout and the version's licence lines of quizres, quizimg and quizlib
// too) in a shell: in the locale's language, before anything else starts, and any other
// option refused with the usage line and exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/scenario.h"

namespace {

struct Command {
    const char* name;
    const char* path;
    const char* englishUsage;
    const char* russianUsage;
};

// The order matters: tests below pick quizrun as COMMANDS[0] and quiz-classroom as COMMANDS[2].
const Command COMMANDS[] = {
    {"quizrun", QUIZRUN_PATH, "Usage: quizrun [-h | --help | --version | CONFIG]",
     "Использование: quizrun [-h | --help | --version | КОНФИГУРАЦИЯ]"},
    {"quizsmth", QUIZSMTH_PATH, "Usage: quizsmth [-h | --help | --version]",
     "Использование: quizsmth [-h | --help | --version]"},
    {"quiz-classroom", QUIZ_CLASSROOM_PATH,
     "Usage: quiz-classroom [-h | --help | --version | PROGRAM [ARGUMENT ...]]",
     "Использование: quiz-classroom [-h | --help | --version | ПРОГРАММА [АРГУМЕНТ ...]]"},
};

// Every program of the package: those above and the ones that read their own options.
const Command PROGRAMS[] = {COMMANDS[0],
                            COMMANDS[1],
                            COMMANDS[2],
                            {"quizres", QUIZRES_PATH, "", ""},
                            {"quizimg", QUIZIMG_PATH, "", ""},
                            {"quizlib", QUIZLIB_PATH, "", ""}};

using Env = std::vector<std::pair<std::string, std::string>>;

// A locale as LC_ALL, LC_MESSAGES and LANG give it ("" for one not set).
struct Locale {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool russian;
};

// Each variable in turn brings Russian, the second row against a LANG of C; in the last, LC_ALL=C
// overrules a Russian LANG.
const Locale LOCALES[] = {
    {"", "", "ru_RU.UTF-8", true}, {"", "ru_RU.UTF-8", "C", true}, {"ru_RU.UTF-8", "", "", true},
    {"", "", "", false},           {"", "", "en_US.UTF-8", false}, {"C", "", "ru_RU.UTF-8", false},
};

// GNU's lines, as every --version ends.
const std::string ENGLISH_LICENCE =
    "Copyright (C) 2026 The quiz developers\n"
    "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
const std::string RUSSIAN_LICENCE =
    "Copyright (C) 2026 The quiz developers\n"
    "Лицензия GPLv2+: GNU GPL версии 2 или более поздней <https://gnu.org/licenses/gpl.html>.\n"
    "Это свободное ПО: вы можете изменять и распространять его.\n"
    "Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.\n";

const Locale ENGLISH = {"", "", "C.UTF-8", false};
const Locale RUSSIAN = {"", "", "ru_RU.UTF-8", true};

// The text before its count-th line feed, without that line feed: "ab\ncd\n" gives "ab" for 1.
// With fewer lines, end becomes npos and the whole text comes back.
std::string firstLines(const std::string& text, int count) {
    size_t end = 0;
    for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('\n', end + 1);
    return text.substr(0, end);
}

// Names the run in a failure message, since one test body goes through many combinations.
std::string describe(const Command& command, const std::vector<std::string>& args,
                     const Locale& locale) {
    std::string text = command.name;
    for (const auto& arg : args) text += " " + arg;
    return text + " with LC_ALL='" + locale.lcAll + "' LC_MESSAGES='" + locale.lcMessages +
           "' LANG='" + locale.lang + "'";
}

class OptionsTest : public testing::Test {
   protected:
    // The command in an empty folder; a QUIZ_VIDEO the machine refuses shows that an
    // answered option starts nothing, and quiz-classroom's folder is the test's own.
    tests_support::Outcome run(const Command& command, std::vector<std::string> args,
                               const Locale& locale) {
        // All three locale variables are passed even when empty, so that one set where the tests
        // are run does not decide the language.
        Env env = {{"LC_ALL", locale.lcAll},
                   {"LC_MESSAGES", locale.lcMessages},
                   {"LANG", locale.lang},
                   {"QUIZ_VIDEO", "none"},
                   {"QUIZ_CLASSROOM", folder}};
        return tests_support::run({command.path, folder, "", std::move(args), env});
    }
    // Made anew with each fixture object and named after the running test, so the tests do not
    // share a folder; the runs within one test do.
    std::string folder =
        tests_support::makeFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(OptionsTest, HelpSpeaksTheLocalesLanguageAndStartsNothing) {
    // quizrun -h in a folder without QUIZCONF is the help, not a configuration name.
    for (const Command& command : COMMANDS) {
        for (const char* option : {"-h", "--help"}) {
            for (const Locale& locale : LOCALES) {
                SCOPED_TRACE(describe(command, {option}, locale));
                auto outcome = run(command, {option}, locale);
                EXPECT_EQ(outcome.exitCode, 0);
                EXPECT_EQ(outcome.errors, "");
                EXPECT_EQ(firstLines(outcome.output, 1),
                          locale.russian ? command.russianUsage : command.englishUsage);
                EXPECT_NE(outcome.output.find("\n  -h, --help    "), std::string::npos);
                EXPECT_NE(outcome.output.find("\n  --version     "), std::string::npos);
                EXPECT_NE(outcome.output.find(std::string(" man ") + command.name + "\n"),
                          std::string::npos)
                    << outcome.output;
                for (const char* english :
                     {"Usage", "show this help", "Exit status", "Full manual"}) {
                    EXPECT_EQ(outcome.output.find(english) == std::string::npos, locale.russian)
                        << english << " in\n"
                        << outcome.output;
                }
            }
        }
    }
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Where a line's text starts, counted in characters (a UTF-8 letter is one).
size_t columnOf(const std::string& line, size_t byte) {
    size_t column = 0;
    for (size_t i = 0; i < byte; ++i)
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

// The option column's fault in one line of the options block, or "": an entry's
// description starts at the column (or two blanks after an entry wider than it), a
// continuation at the column, and an entry may leave its description to the next line.
std::string optionLineFault(const std::string& line, size_t column) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "a blank line inside the options";
    if (columnOf(line, first) >= column)
        return columnOf(line, first) == column ? "" : "a continuation past the column";
    const size_t gap = line.find("  ", first);
    if (gap == std::string::npos) return "";
    const size_t text = line.find_first_not_of(' ', gap);
    if (text == std::string::npos) return "blanks at the end";
    if (columnOf(line, text) == column) return "";
    if (columnOf(line, gap) + 2 > column && text == gap + 2) return "";
    return "a description off the column";
}

TEST_F(OptionsTest, EveryProgramsHelpHasOneLayout) {
    // The usage line, what the program is, the operands and options in one column with
    // -h and --version last, notes, the exit status and the manual's two lines.
    for (const Command& command : PROGRAMS) {
        for (const Locale& locale : {ENGLISH, RUSSIAN}) {
            SCOPED_TRACE(describe(command, {"--help"}, locale));
            const auto help = run(command, {"--help"}, locale);
            const std::vector<std::string> lines = linesOf(help.output);
            ASSERT_GT(lines.size(), 8u) << help.output;
            const std::string name = command.name;
            EXPECT_TRUE(lines[0].starts_with((locale.russian ? "Использование: " : "Usage: ") +
                                             name + " [-h | --help | --version") &&
                        lines[0].ends_with("]"))
                << lines[0];
            EXPECT_FALSE(lines[1].empty());
            EXPECT_EQ(lines[2], "");
            size_t end = 3;
            while (end < lines.size() && !lines[end].empty()) ++end;
            ASSERT_LT(end, lines.size());
            const std::string helpLine = lines[end - 2];
            EXPECT_TRUE(helpLine.starts_with("  -h, --help  ")) << helpLine;
            EXPECT_TRUE(lines[end - 1].starts_with("  --version  ")) << lines[end - 1];
            const size_t column = columnOf(helpLine, helpLine.find_first_not_of(' ', 12));
            for (size_t i = 3; i < end; ++i)
                EXPECT_EQ(optionLineFault(lines[i], column), "") << lines[i];
            const std::string exitStatus = locale.russian ? "Коды возврата: " : "Exit status: ";
            size_t exitLine = end;
            while (exitLine < lines.size() && !lines[exitLine].starts_with(exitStatus)) ++exitLine;
            ASSERT_LT(exitLine, lines.size()) << help.output;
            EXPECT_EQ(lines[exitLine - 1], "");
            const size_t last = lines.size() - 1;
            EXPECT_EQ(lines[last - 2], "");
            EXPECT_EQ(lines[last - 1],
                      (locale.russian ? "Страница руководства: man " : "Manual page: man ") + name);
            EXPECT_TRUE(
                lines[last].starts_with(locale.russian ? "Полное руководство: " : "Full manual: "))
                << lines[last];
        }
    }
}

TEST_F(OptionsTest, VersionNamesTheProgramTheReleaseAndWhatItIs) {
    // The second line is the help's: what the program is, in the locale's language.
    for (const Command& command : COMMANDS) {
        for (const Locale& locale : {ENGLISH, RUSSIAN}) {
            SCOPED_TRACE(describe(command, {"--version"}, locale));
            auto version = run(command, {"--version"}, locale);
            EXPECT_EQ(version.exitCode, 0);
            EXPECT_EQ(version.errors, "");
            auto help = run(command, {"--help"}, locale);
            const std::string about = help.output.substr(0, help.output.find("\n\n") + 1);
            EXPECT_EQ(version.output, std::string(command.name) + " (quiz) " QUIZ_VERSION "\n" +
                                          about.substr(about.find('\n') + 1) +
                                          (locale.russian ? RUSSIAN_LICENCE : ENGLISH_LICENCE));
        }
    }
}

TEST_F(OptionsTest, EveryProgramsVersionEndsWithItsCopyrightAndLicence) {
    for (const Command& command : PROGRAMS) {
        for (const Locale& locale : {ENGLISH, RUSSIAN}) {
            SCOPED_TRACE(describe(command, {"--version"}, locale));
            auto version = run(command, {"--version"}, locale);
            EXPECT_EQ(version.exitCode, 0);
            EXPECT_TRUE(version.output.starts_with(std::string(command.name) +
                                                   " (quiz) " QUIZ_VERSION "\n"))
                << version.output;
            EXPECT_TRUE(
                version.output.ends_with(locale.russian ? RUSSIAN_LICENCE : ENGLISH_LICENCE))
                << version.output;
        }
    }
}

TEST_F(OptionsTest, AnyOtherOptionIsRefusedWithTheUsageLine) {
    for (const Command& command : COMMANDS) {
        // Near misses of the real options: another case, a value attached, a shortened name. A
        // lone "-" or "--" is refused too, not taken as a file name or as the end of the options.
        for (const char* option : {"-x", "--frob", "-H", "--help=yes", "--versio", "-", "--"}) {
            for (const Locale& locale : {ENGLISH, RUSSIAN}) {
                SCOPED_TRACE(describe(command, {option}, locale));
                auto outcome = run(command, {option}, locale);
                EXPECT_EQ(outcome.exitCode, 2);
                EXPECT_EQ(outcome.output, "");
                // The whole of standard error is compared, so any extra line fails; the option
                // must be quoted back exactly as typed.
                EXPECT_EQ(outcome.errors,
                          std::string(command.name) +
                              (locale.russian ? ": неизвестный параметр " : ": unknown option ") +
                              option + "\n" +
                              (locale.russian ? command.russianUsage : command.englishUsage) +
                              "\n");
            }
        }
    }
}

TEST_F(OptionsTest, TheRunnersFirstOptionDecidesWhereverItStands) {
    // After the configuration's name an option is still an option.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* outputStart;
    };
    // Reading from the left, the first option settles the outcome: --version before -x answers
    // with 0, while -x before --help is refused with 2.
    const Case cases[] = {
        {{"QUIZCONF", "-h"}, 0, "Usage: quizrun"},
        {{"QUIZCONF", "--version"}, 0, "quizrun (quiz) "},
        {{"--version", "-x"}, 0, "quizrun (quiz) "},
        {{"QUIZCONF", "-x"}, 2, ""},
        {{"-x", "--help"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(COMMANDS[0], c.args, ENGLISH));
        auto outcome = run(COMMANDS[0], c.args, ENGLISH);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The empty outputStart of the refused rows matches any output, which leaves
        // the exit code as their check.
        EXPECT_EQ(outcome.output.rfind(c.outputStart, 0), 0u) << outcome.output;
    }
}

// The program's name ends the launcher's own options. Had it taken -x for itself, the exit code
// would be 2; had it answered --help, its usage would be printed instead of echo's arguments.
TEST_F(OptionsTest, TheLauncherPassesOptionsAfterTheProgramToIt) {
    auto outcome = run(COMMANDS[2], {"echo", "-x", "--help"}, ENGLISH);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "-x --help\n");
}

}  // namespace
