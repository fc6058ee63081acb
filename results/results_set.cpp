/*
 * Keeps blocks unique by a hash lookup followed by a full comparison: the hash only narrows the
 * search and operator== decides, so two different blocks with one hash are both held. byHash
 * stores indices into students, so the order of students must not change while blocks are still
 * being added.
 */
#include "results/results_set.h"

#include <utility>

namespace results {

namespace {

// FNV-1a over every field of the block.
struct Hasher {
    uint64_t value = 14695981039346656037ull;

    void addByte(uint8_t byte) {
        value ^= byte;
        value *= 1099511628211ull;
    }
    void add(uint64_t word) {
        // Taking the lowest byte first by shifts makes the hash independent of the machine's byte
        // order.
        for (int i = 0; i < 8; ++i) addByte(static_cast<uint8_t>(word >> (8 * i)));
    }
};

uint64_t blockHash(const StudentBlock& block) {
    Hasher h;
    for (int field : {block.personalNumber, block.mark, block.correctCount, block.manyTask,
                      block.usedSeconds, block.date.year, block.date.month, block.date.day})
        h.add(static_cast<uint32_t>(field));
    for (char c : block.name) h.addByte(static_cast<uint8_t>(c));
    for (const TaskCell& cell : block.cells) {
        h.add(static_cast<uint32_t>(cell.taskIndex));
        // The answer is in the lowest 8 bits, the frame starts at bit 8 and the seconds at bit 32:
        // WRONG (1), frame 2 and 30 s give 513 + 30 * 2^32.
        h.add(static_cast<uint32_t>(cell.answer) | uint64_t(uint32_t(cell.frame)) << 8 |
              uint64_t(uint32_t(cell.seconds)) << 32);
    }
    return h.value;
}

}  // namespace

bool addBlock(ResultsSet& set, StudentBlock&& block) {
    const uint64_t hash = blockHash(block);
    auto [first, last] = set.byHash.equal_range(hash);
    for (auto held = first; held != last; ++held) {
        if (set.students[held->second] == block) {
            ++set.duplicates;
            return false;
        }
    }
    // size() is the index the block is about to get, so this has to come before push_back.
    set.byHash.emplace(hash, static_cast<uint32_t>(set.students.size()));
    set.students.push_back(std::move(block));
    return true;
}

}  // namespace results
