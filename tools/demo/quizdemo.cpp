// quizdemo FOLDER: makes the demo classroom in FOLDER on the emulated PC, headless.
#include <unistd.h>

#include <cstdio>

#include "platform/boot/boot.h"
#include "platform/machine/machine.h"
#include "tools/demo/maker.h"

namespace {

constexpr const char* DEMO_USAGE = "QUIZ_VIDEO=headless QUIZ_SCRIPT=/dev/null quizdemo FOLDER";

}  // namespace

int main(int argc, char** argv) {
    int code = platform::boot::start("quizdemo");
    if (code != 0) return code;
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s\n", DEMO_USAGE);
        platform::machine::exit(2);
    }
    platform::machine::exit(tools::demo::makeClassroom());
}
