// quizlib: the task library from the command line.
#include <cstdio>
#include <cstring>
#include <string>

#include "command_line/language.h"
#include "command_line/version.h"
#include "quizlib/commands.h"

namespace {

using quizlib::Command;
using quizlib::Say;

// One row ties a command's name to its function and to what parse accepts for it. The operand
// limits leave out options and their values.
struct Verb {
    const char* name;
    int (*run)(const Command&);
    size_t leastOperands;
    size_t mostOperands;
    const char* options;  // the options it takes, each between blanks
};

// A new option needs its name in the row here and a branch in parse; an option missing from the
// row is refused before the branches are reached.
constexpr Verb VERBS[] = {
    {"import", quizlib::runImport, 2, 2, " --mode --no-dither "},
    {"list", quizlib::runList, 1, 1, " "},
    {"check", quizlib::runCheck, 1, 1, " "},
    {"show", quizlib::runShow, 3, 3, " --answer "},
    {"sheet", quizlib::runSheet, 2, 2, " "},
    {"export", quizlib::runExport, 1, 1, " --moodle-xml --gift "},
    {"delete", quizlib::runDelete, 2, 8192, " "},
    {"move", quizlib::runMove, 3, 3, " "},
    {"merge", quizlib::runMerge, 2, 8192, " "},
};

int refuse(const Command& c, const std::string& argument) {
    std::fprintf(stderr, quizlib::sayText(Say::BAD_ARGUMENTS, c.language), argument.c_str());
    std::fputs(quizlib::usageLine(c.language).c_str(), stderr);
    return quizlib::EXIT_FAILED;
}

// The options and operands after the verb into c; the argument refused, or empty.
std::string parse(int argc, char** argv, const Verb& verb, Command* c) {
    // Options and operands may be mixed in any order until "--", after which even "-x" is an
    // operand. A lone "-" is an operand too.
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (!options || a == "-" || a.empty() || a[0] != '-') {
            c->operands.push_back(a);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        // The blanks around the name make the match whole: "--mod" is not found in " --mode ".
        if (std::strstr(verb.options, (" " + a + " ").c_str()) == nullptr) return a;
        if (a == "--no-dither") {
            c->dither = false;
        } else if (a == "--answer") {
            c->answer = true;
        } else {
            // What gets this far takes a value. The next argument is used whatever it looks like,
            // even if it starts with a dash; with none left, the option itself is refused.
            if (i + 1 >= argc) return a;
            const std::string value = argv[++i];
            if (a == "--mode") {
                if (value != "0" && value != "1" && value != "2") return a + " " + value;
                c->mode = value[0] - '0';
            } else {
                (a == "--gift" ? c->gift : c->moodleXml) = value;
            }
        }
    }
    // Operands can be counted only after the loop, as options may stand between them.
    if (c->operands.size() < verb.leastOperands || c->operands.size() > verb.mostOperands)
        return verb.name;
    // Equal emptiness means neither output or both were given, and export takes exactly one.
    if (std::strcmp(verb.name, "export") == 0 && c->gift.empty() == c->moodleXml.empty())
        return "--moodle-xml | --gift";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    Command c;
    // Set before anything else, since the help and every refusal need it.
    c.language = command_line::messageLanguage();
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "-h" || first == "--help") {
        std::fputs(quizlib::helpText(c.language).c_str(), stdout);
        return quizlib::EXIT_DONE;
    }
    if (first == "--version") {
        command_line::printVersion(stdout, "quizlib", quizlib::aboutText(c.language));
        return quizlib::EXIT_DONE;
    }
    for (const Verb& verb : VERBS) {
        if (first != verb.name) continue;
        c.verb = first;
        const std::string refused = parse(argc, argv, verb, &c);
        if (!refused.empty()) return refuse(c, refused);
        return verb.run(c);
    }
    // Reached when no verb matches; with no arguments at all the message names the program, so
    // that it is not left blank.
    return refuse(c, first.empty() ? "quizlib" : first);
}
