// The random generator's seed: QUIZ_SEED's when set; else a scripted run's is its
// virtual seconds, and a real run's in a window differs between two processes started in
// the same second, so that neighbouring PCs do not draw the same tasks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"

namespace {

// The seed a child process takes in a window, through a pipe.
uint32_t seedOfAChild() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        const uint32_t seed = platform::machine::randomSeed();
        _exit(write(pipeEnds[1], &seed, sizeof seed) == sizeof seed ? 0 : 1);
    }
    uint32_t seed = 0;
    EXPECT_EQ(read(pipeEnds[0], &seed, sizeof seed), static_cast<ssize_t>(sizeof seed));
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return seed;
}

TEST(RandomSeed, AWindowsSeedDiffersBetweenProcessesOfTheSameSecond) {
    platform::machine::setVideo(platform::machine::Video::HEADLESS);
    const auto seconds = static_cast<uint32_t>(platform::machine::nowMs() / 1000);
    EXPECT_EQ(platform::machine::randomSeed(), seconds) << "a script's run repeats itself";

    platform::machine::setVideo(platform::machine::Video::WINDOW);
    const uint32_t first = seedOfAChild();
    const uint32_t second = seedOfAChild();
    EXPECT_NE(first, second) << "two PCs switched on together would draw the same tasks";
    EXPECT_NE(first, static_cast<uint32_t>(platform::machine::nowMs() / 1000));
    platform::machine::setVideo(platform::machine::Video::HEADLESS);
}

}  // namespace
