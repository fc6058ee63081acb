#pragma once
// The classroom as the live view sees it at one moment, from the folders' journals and
// results files, and the watch that keeps what it needs between two looks: when each
// journal last moved, each results file's blocks while the file stays as it was, and
// which folders could not be read (each said once until it can be read again).
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/journal_format.h"
#include "results/student_block.h"

namespace results {

// A journal that has not moved for longer than this while its test runs is from a PC
// that went off or lost the folder: the runner writes it every few seconds of a task.
constexpr int SILENT_AFTER_SECONDS = 20;

struct LivePc {
    std::string name;  // the PC's name from the journal's file name (UTF-8)
    library::JournalRecord record;
    bool silent = false;  // "нет связи"
    bool verdictsShown = true;
};

struct LiveClassroom {
    std::vector<LivePc> pcs;             // by name
    std::vector<StudentBlock> finished;  // today's blocks, the newest first
};

struct WatchedJournal {
    bool seen = false;
    uint32_t sequence = 0;  // of its newest record
    time_t moved = 0;       // when that record came
};

struct WatchedResults {
    off_t size = -1;
    timespec modified = {};
    std::vector<StudentBlock> blocks;  // in file order
};

struct LiveWatch {
    std::map<std::string, WatchedJournal> journals;  // by path
    std::map<std::string, WatchedResults> results;   // by path
    std::map<std::string, bool> unreadable;          // folders said unreadable
};

// What cannot be read, for the caller to say: the folder or file and the errno.
using LiveProblem = std::function<void(const std::string& path, int error)>;

// The classroom now (now: the wall clock; today: the day whose blocks are finished).
LiveClassroom lookAt(LiveWatch& watch, const std::vector<std::string>& folders, time_t now,
                     const BlockDate& today, const LiveProblem& problem);

}  // namespace results
