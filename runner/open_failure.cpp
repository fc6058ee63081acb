#include "runner/open_failure.h"

#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"

namespace runner {

const char* openFailure() {
    using platform::dos::FileError;
    switch (platform::dos::lastError()) {
        case FileError::NONE:
        case FileError::NOT_FOUND:
        case FileError::PATH_NOT_FOUND:
            return nullptr;
        case FileError::ACCESS_DENIED:
            return "доступ запрещён (или это папка)"_cp866;
        case FileError::TOO_MANY_OPEN:
            return "открыто слишком много файлов"_cp866;
        case FileError::READ_FAULT:
            return "ошибка чтения с диска"_cp866;
        case FileError::GENERAL_FAILURE:
            break;
    }
    return "сбой диска или сети"_cp866;
}

}  // namespace runner
