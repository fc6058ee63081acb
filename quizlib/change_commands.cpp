// quizlib delete, move and merge: a library changed through one safe write, every task
// not named kept byte for byte.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "quizlib/command_messages.h"
#include "quizlib/commands.h"

namespace quizlib {

namespace {

// The task numbers of the arguments, each below count; false after the message.
bool tasksOf(const Command& c, size_t first, size_t count, std::vector<int>* tasks) {
    // Task numbers count from 0. Operand 0 is the library's path, so both callers start at 1.
    for (size_t i = first; i < c.operands.size(); ++i) {
        const int k = taskNumber(c.operands[i]);
        if (k < 0 || size_t(k) >= count) {
            std::fprintf(stderr, sayText(Say::NO_SUCH_TASK, c.language), c.operands[0].c_str(), k,
                         int(count));
            return false;
        }
        tasks->push_back(k);
    }
    return true;
}

}  // namespace

// All the numbers refer to the library as it stood before the command: the kept records are picked
// in one pass, so no removal shifts the number of a later task.
int runDelete(const Command& c) {
    const std::string& path = c.operands[0];
    std::string reason;
    size_t removed = 0, left = 0;
    const Changed changed = changeLibrary(
        path, false,
        [&](std::vector<std::string_view>& records) {
            std::vector<int> tasks;
            // tasksOf has already printed why, and changeResult adds no message for a refused
            // change.
            if (!tasksOf(c, 1, records.size(), &tasks)) return false;
            // As a set, a task named twice is removed and counted once: 2 2 5 removes two tasks.
            const std::set<int> gone(tasks.begin(), tasks.end());
            std::vector<std::string_view> kept;
            for (size_t k = 0; k < records.size(); ++k)
                if (!gone.count(int(k))) kept.push_back(records[k]);
            removed = gone.size();
            records = kept;
            left = kept.size();
            return true;
        },
        &reason);
    const int code = changeResult(changed, path, reason, c.language);
    // An unconfirmed change also returns EXIT_DONE, so this line is then printed as well as that
    // message.
    if (code == EXIT_DONE)
        std::printf(sayText(Say::DELETED, c.language),
                    countOf(int(removed), "task", c.language).c_str(), path.c_str(), int(left));
    return code;
}

// Expects two task numbers after the path: where the task is and where it shall stand. They are
// kept outside the lambda because the closing message needs them.
int runMove(const Command& c) {
    const std::string& path = c.operands[0];
    std::string reason;
    std::vector<int> tasks;
    const Changed changed = changeLibrary(
        path, false,
        [&](std::vector<std::string_view>& records) {
            if (!tasksOf(c, 1, records.size(), &tasks)) return false;
            // Copied before the erase, which shifts later records into its slot.
            const std::string_view moving = records[size_t(tasks[0])];
            records.erase(records.begin() + tasks[0]);
            // The second number is the task's final place. Moving 0 to 2 in A B C D leaves B C D
            // after the erase, then gives B C A D. The highest number allowed equals the shortened
            // size, so it inserts at the end.
            records.insert(records.begin() + tasks[1], moving);
            return true;
        },
        &reason);
    const int code = changeResult(changed, path, reason, c.language);
    if (code == EXIT_DONE) std::printf(sayText(Say::MOVED, c.language), tasks[0], tasks[1]);
    return code;
}

// The added tasks follow the target's own, in the order the sources are named; duplicates are not
// looked for.
int runMerge(const Command& c) {
    // Needs at least the target among the operands, or the size would wrap around. The records are
    // views that own no bytes, so the images are held here until changeLibrary has returned.
    std::vector<LibraryImage> sources(c.operands.size() - 1);
    size_t added = 0;
    // Every source is opened before the target is touched, so one that fails ends the command with
    // the target unchanged.
    for (size_t i = 1; i < c.operands.size(); ++i)
        if (!openLibrary(c.operands[i], c.language, &sources[i - 1])) return EXIT_FAILED;
    std::string reason;
    const Changed changed = changeLibrary(
        c.operands[0], true,
        [&](std::vector<std::string_view>& records) {
            for (const LibraryImage& source : sources) {
                const std::vector<std::string_view> more = recordsOf(source);
                records.insert(records.end(), more.begin(), more.end());
                added += more.size();
            }
            return true;
        },
        &reason);
    const int code = changeResult(changed, c.operands[0], reason, c.language);
    if (code == EXIT_DONE)
        std::printf(sayText(Say::MERGED, c.language),
                    countOf(int(added), "task", c.language).c_str(), c.operands[0].c_str());
    return code;
}

}  // namespace quizlib
