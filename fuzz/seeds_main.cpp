// fuzz_seeds FOLDER: writes the seed corpus of each harness under FOLDER/<harness>/.
#include <cstdio>

#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    return fuzz::writeSeeds(argv[1]) ? 0 : 1;
}
