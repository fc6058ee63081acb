#pragma once
// Kills at random moments of the part of a run that the program's own event log opens:
// from its first line that starts with a mark to the end of the run. The part's length
// is measured here (the shortest of three whole runs, as one slowed by a busy machine
// would put kills past its end), delays are drawn evenly from 0 to it, and runs whose
// kill came too late (a busy machine wakes the killer late) are made again, with later
// delays kept below that one (the runs have got quicker), so that a test gets its kills
// inside the part.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace tests_reliability {

struct MarkedRun {
    std::function<pid_t()> start;   // starts the program, which logs to log; its process id
    std::function<void()> prepare;  // puts the files back as they were, before every run
    std::string log;                // the event log's path (QUIZ_LOG)
    std::string mark;               // how the line that opens the part starts
};

enum class Landing {
    BEFORE_MARK,  // the run ended without the mark, or was killed after 30 s without it
    INSIDE,       // the kill ended the run after the mark
    AFTER_END,    // the run ended on its own first
};

struct RandomKills {
    long partUs = -1;  // the part's length; -1 when a run showed no mark or no end in 30 s
    int runs = 0;      // runs killed
    int inside = 0;    // kills that ended their run inside the part
};

// Kills runs (SIGKILL) at random delays after the mark, drawn from seed, until `wanted`
// of them have landed inside the part or five times as many runs were made; after each,
// check is given the delay and where the kill landed.
RandomKills killAtRandomMoments(const MarkedRun& run, uint32_t seed, int wanted,
                                const std::function<void(long delayUs, Landing)>& check);

}  // namespace tests_reliability
