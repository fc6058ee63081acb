/*
 * Turns the last file error into words: both public functions pick their language from the same
 * pair, so they agree on the cause. The error is read at call time, so ask right after the failed
 * open.
 */
#include "runner/open_failure.h"

#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"

namespace runner {

namespace {

struct FailureWords {
    const char* russian;  // CP866
    const char* english;
};

// Constants with static storage, so the pointers handed out stay valid after the call.
constexpr FailureWords DENIED = {"доступ запрещён (или это папка)"_cp866,
                                 "access denied (or it is a folder)"};
constexpr FailureWords TOO_MANY = {"открыто слишком много файлов"_cp866, "too many open files"};
constexpr FailureWords READ_FAULT = {"ошибка чтения с диска"_cp866, "a read error on the disk"};
constexpr FailureWords FAULT = {"сбой диска или сети"_cp866, "a disk or network fault"};

// The words for the last open's error; nullptr when the file is missing.
const FailureWords* lastFailure() {
    using platform::dos::FileError;
    switch (platform::dos::lastError()) {
        // No recorded error counts as missing too.
        case FileError::NONE:
        case FileError::NOT_FOUND:
        case FileError::PATH_NOT_FOUND:
            return nullptr;
        case FileError::ACCESS_DENIED:
            return &DENIED;
        case FileError::TOO_MANY_OPEN:
            return &TOO_MANY;
        case FileError::READ_FAULT:
            return &READ_FAULT;
        case FileError::GENERAL_FAILURE:
            // Shares the general words below with codes not listed here, so nullptr keeps its one
            // meaning, missing.
            break;
    }
    return &FAULT;
}

}  // namespace

const char* openFailure() {
    const FailureWords* words = lastFailure();
    return words ? words->russian : nullptr;
}

const char* openFailureInEnglish() {
    const FailureWords* words = lastFailure();
    return words ? words->english : nullptr;
}

}  // namespace runner
