#pragma once
// A whole file written anew and put in place of the old one, so that whatever fails and
// whenever the power goes the file is the old one or the new one, whole: the new copy is
// made beside the file, written by the caller, committed to the disk, closed, renamed
// over the file, and the folder committed so that the rename lasts.
#include <limits.h>

#include <cstdint>

namespace library {

struct FileReplacement {
    const char* name = nullptr;  // the file to replace (DOS path)
    int copy = -1;               // the new copy, open for the caller's writes
    char copyName[PATH_MAX] = {};
};

enum class Replaced : int8_t {
    DONE,         // the new file is in place and on the disk
    UNCONFIRMED,  // in place, but the disk did not confirm the folder: a power cut now
                  // may still bring back the old file, whole
    NOT_DONE,     // the old file (or none) is as it was; the copy is gone
};

// Makes the new copy beside name (with that file's permissions when it exists); 0, or
// -1 when no file can be made there.
int beginReplacement(const char* name, FileReplacement* replacement);
// Ends what beginReplacement began. written: the caller wrote the whole copy. With
// replace false a file that has appeared under the name is kept and nothing is done.
Replaced finishReplacement(FileReplacement* replacement, bool written, bool replace);

}  // namespace library
