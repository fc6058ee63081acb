#pragma once
// What a task record in a library is, byte for byte: its length and a 256-bit BLAKE2b
// digest of its bytes. A program that loaded a task keeps it, so that a later change
// of that task can see whether the record at its number is still the one loaded.
#include <cstdint>

#include "library/directory.h"

namespace library {

constexpr int DIGEST_BYTES = 32;

struct RecordDigest {
    uint32_t size = 0;
    uint8_t hash[DIGEST_BYTES] = {};
};

// The digest of task k of the library open as handle; 0, or -1 when it cannot be read.
int digestTask(int handle, const TaskDirectory& directory, int k, RecordDigest* digest);
bool sameRecord(const RecordDigest& a, const RecordDigest& b);

}  // namespace library
