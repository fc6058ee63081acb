// quizdemo FOLDER: makes the demo classroom in FOLDER on the emulated PC, headless.
#include <unistd.h>

#include <cstdio>

#include "platform/machine/machine.h"
#include "tools/demo/maker.h"

namespace {

constexpr machine::ProgramAbout DEMO_ABOUT = {
    "quizdemo", "makes the demo classroom: task library, its pictures as PCX, QUIZCONF, roster",
    "QUIZ_VIDEO=headless QUIZ_SCRIPT=/dev/null quizdemo FOLDER"};

}  // namespace

int main(int argc, char** argv) {
    int code = machine::start(argc, argv, DEMO_ABOUT);
    if (code < 0) return 0;
    if (code != 0) return code;
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s\n", DEMO_ABOUT.usage);
        machine::exit(2);
    }
    machine::exit(maker::makeClassroom());
}
