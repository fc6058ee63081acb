#include "tests/reliability/kill_timing.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "tests/support/scenario.h"

namespace tests_reliability {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto RUN_LIMIT = std::chrono::seconds(30);  // a run that takes longer is killed
constexpr useconds_t LOOK_EVERY_US = 100;

enum class Seen { MARK, END_WITH_MARK, END_WITHOUT_MARK, NO_END };

bool logHasMark(const MarkedRun& run) {
    const std::string log = tests_support::readFile(run.log);
    return log.starts_with(run.mark) || log.find("\n" + run.mark) != std::string::npos;
}

// Waits for the run's end, or kills it at limit; true when it ended on its own.
bool endedBy(pid_t pid, Clock::time_point limit) {
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return false;
        }
        usleep(LOOK_EVERY_US);
    }
    return true;
}

// Starts the run and looks at its log until the mark is there or the run ends (it is
// then waited for); at the time limit the run is killed.
Seen startAndAwaitMark(const MarkedRun& run, pid_t* pid) {
    std::remove(run.log.c_str());
    *pid = run.start();
    if (*pid <= 0) return Seen::END_WITHOUT_MARK;
    const Clock::time_point limit = Clock::now() + RUN_LIMIT;
    for (;;) {
        if (logHasMark(run)) return Seen::MARK;
        if (waitpid(*pid, nullptr, WNOHANG) == *pid)
            return logHasMark(run) ? Seen::END_WITH_MARK : Seen::END_WITHOUT_MARK;
        if (Clock::now() > limit) {
            kill(*pid, SIGKILL);
            waitpid(*pid, nullptr, 0);
            return Seen::NO_END;
        }
        usleep(LOOK_EVERY_US);
    }
}

// Microseconds from the mark to the end of the run: the least of three whole runs; -1
// when a run ends without the mark or does not end within the time limit.
long markedPartUs(const MarkedRun& run) {
    long least = -1;
    for (int i = 0; i < 3; ++i) {
        run.prepare();
        pid_t pid = 0;
        const Seen seen = startAndAwaitMark(run, &pid);
        if (seen != Seen::MARK && seen != Seen::END_WITH_MARK) return -1;
        const Clock::time_point marked = Clock::now();
        if (seen == Seen::MARK && !endedBy(pid, marked + RUN_LIMIT)) return -1;
        const long us =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - marked).count();
        least = least < 0 ? us : std::min(least, us);
    }
    return least;
}

Landing killAfterMark(const MarkedRun& run, long delayUs) {
    run.prepare();
    pid_t pid = 0;
    switch (startAndAwaitMark(run, &pid)) {
        case Seen::MARK:
            break;
        case Seen::END_WITH_MARK:
            return Landing::AFTER_END;
        case Seen::END_WITHOUT_MARK:
        case Seen::NO_END:
            return Landing::BEFORE_MARK;
    }
    usleep(static_cast<useconds_t>(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Landing::INSIDE
                                                              : Landing::AFTER_END;
}

}  // namespace

RandomKills killAtRandomMoments(const MarkedRun& run, uint32_t seed, int wanted,
                                const std::function<void(long delayUs, Landing)>& check) {
    RandomKills kills;
    kills.partUs = markedPartUs(run);
    if (kills.partUs < 0) return kills;
    std::mt19937 random(seed);
    // A kill that came after the end shows that runs now take less than its delay (the
    // machine got quieter than when they were timed): later delays stay below it.
    long upperUs = kills.partUs;
    while (kills.inside < wanted && kills.runs < 5 * wanted) {
        const long delay = std::uniform_int_distribution<long>(0, upperUs)(random);
        const Landing landing = killAfterMark(run, delay);
        ++kills.runs;
        kills.inside += landing == Landing::INSIDE;
        if (landing == Landing::AFTER_END) upperUs = std::max(0L, delay * 9 / 10);
        check(delay, landing);
    }
    return kills;
}

}  // namespace tests_reliability
