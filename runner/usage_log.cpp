#include "runner/usage_log.h"

#include <unistd.h>

#include <cstdio>

#include "platform/dos/arena.h"
#include "platform/machine/machine.h"

namespace runner {

namespace {

// The largest free DOS block in bytes: a request DOS can never meet reports it.
uint32_t freeDosBytes() {
    uint16_t segment = 0;
    uint16_t largest = 0;
    if (platform::dos::allocateMemory(0xFFFF, &segment, &largest)) {
        platform::dos::freeMemory(segment);
        largest = 0xFFFF;
    }
    return uint32_t{largest} * 16;
}

// Resident pages from the second field of /proc/self/statm; 0 where there is none.
long residentKilobytes() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%*d %ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

void logStudentUsage(UsageLog& usageLog) {
    platform::machine::logEvent("student %d free %u rss %ld", ++usageLog.resultsWritten,
                                freeDosBytes(), residentKilobytes());
}

}  // namespace runner
