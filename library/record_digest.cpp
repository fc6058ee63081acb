// The record's bytes read through DOS in pieces into libsodium's BLAKE2b.
#include "library/record_digest.h"

#include <sodium.h>

#include <cstring>

#include "library/raw_file.h"

namespace library {

// Memory use stays fixed whatever the record's length: 10000 bytes are hashed as 4096, 4096 and
// 1808. The handle's file position is moved. The digest is filled in only after the last piece was
// read, so a failure leaves it as it was.
int digestTask(int handle, const TaskDirectory& directory, int k, RecordDigest* digest) {
    TaskLocation location;
    // Repeated calls are fine: sodium_init returns 1 when already initialised, and only a negative
    // result is a failure.
    if (sodium_init() < 0 || locateTask(handle, directory, k, &location) != 0) return -1;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, DIGEST_BYTES);
    uint8_t piece[4096];
    for (uint32_t done = 0; done < location.size;) {
        const uint32_t count =
            location.size - done < sizeof piece ? location.size - done : uint32_t(sizeof piece);
        if (!readAt(handle, location.offset + done, piece, count)) return -1;
        crypto_generichash_update(&state, piece, count);
        done += count;
    }
    digest->size = location.size;
    crypto_generichash_final(&state, digest->hash, DIGEST_BYTES);
    return 0;
}

bool sameRecord(const RecordDigest& a, const RecordDigest& b) {
    return a.size == b.size && std::memcmp(a.hash, b.hash, DIGEST_BYTES) == 0;
}

}  // namespace library
