// The program's own path, from the host's record of the running executable.
#include "platform/dos/program.h"

#include <unistd.h>

#include <climits>

namespace platform::dos {

namespace {

struct Program {
    char path[PATH_MAX] = {};
};

Program program;

}  // namespace

const char* programPath() {
    if (program.path[0] == '\0') {
        ssize_t length = readlink("/proc/self/exe", program.path, sizeof program.path - 1);
        program.path[length > 0 ? length : 0] = '\0';
    }
    return program.path;
}

}  // namespace platform::dos
