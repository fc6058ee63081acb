#pragma once
// The host calls through which the DOS file unit changes files, each counted and each
// a place for the faults of files.h (failCall, killAtCall, failWritesFrom,
// failOneWrite). Leaves out the calls that only read.
#include <sys/types.h>

#include <cstddef>

#include "platform/dos/files.h"

namespace platform::dos {

// The counted calls, for the file unit: each as its host call, or the fault.
int hostCreate(const char* path, int flags, mode_t mode);
ssize_t hostWrite(int fd, const void* bytes, size_t count, off_t offset);
int hostCommit(int fd);
int hostTruncate(int fd, off_t size);
int hostRename(const char* from, const char* to, bool replace);
int hostRemove(const char* path);
int hostClose(int fd);

}  // namespace platform::dos
