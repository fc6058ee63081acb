#pragma once
// The blocks read from all the results files of a class, each held once: a block
// found again (a file copied from PC to PC) is counted as a duplicate and dropped.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "results/student_block.h"

namespace results {

struct ResultsSet {
    std::vector<StudentBlock> students;  // in the order first read
    uint32_t duplicates = 0;
    uint32_t damaged = 0;
    std::unordered_multimap<uint64_t, uint32_t> byHash;  // block hash -> index in students
};

// Adds the block unless an equal one is held; false for a duplicate.
bool addBlock(ResultsSet& set, StudentBlock&& block);

}  // namespace results
