#pragma once
// DOS file handles (interrupt 0x21, functions 0x3C-0x44, 0x56, 0x5A, 0x5C and 0x68):
// files named by DOS paths on host folders, the devices CON, NUL, PRN, LPT1-LPT3 and
// AUX, and the standard handles 0-4 (console in, console out, error, auxiliary,
// printer). Leaves out attributes beyond creation, directories and FCBs.
#include <cstdint>

namespace platform::dos {

constexpr int HANDLE_STDIN = 0;
constexpr int HANDLE_STDOUT = 1;
constexpr int HANDLE_STDERR = 2;
constexpr int HANDLE_STDAUX = 3;
constexpr int HANDLE_STDPRN = 4;
constexpr int MAX_HANDLES = 20;

enum OpenMode : uint8_t { OPEN_READ = 0, OPEN_WRITE = 1, OPEN_READ_WRITE = 2 };
enum SeekOrigin : uint8_t { SEEK_FROM_START = 0, SEEK_FROM_CURRENT = 1, SEEK_FROM_END = 2 };

// What kind of thing a handle stands for (function 0x4400's answer, simplified).
enum class DeviceKind : uint8_t { FILE, CONSOLE, NUL, PRINTER, AUX };

// Opens an existing file or a device; returns the handle or -1.
int open(const char* path, OpenMode mode);
// Creates a new file (read and write) with the name as given; a file that exists is
// never truncated: the create is refused with -1.
int create(const char* path, uint8_t attributes = 0);
// Why the last open, create or read that failed did (function 0x59's extended error,
// the DOS codes). A folder in a file's place is ACCESS_DENIED, as DOS has it.
enum class FileError : uint8_t {
    NONE = 0,
    NOT_FOUND = 2,
    PATH_NOT_FOUND = 3,
    TOO_MANY_OPEN = 4,
    ACCESS_DENIED = 5,
    READ_FAULT = 0x1E,
    GENERAL_FAILURE = 0x1F,
};
FileError lastError();
// True when the last failure was that the file or its folder does not exist.
bool lastErrorIsMissing();

// Reads up to count bytes; returns the count read (0 at the end) or -1. The host file is
// read in blocks (read_ahead.h), so reading a byte at a time costs next to nothing; a
// block is read again after a lock, a move to a given place (seek from the start or the
// end to another position) or a write or cut of the file through any handle.
int32_t read(int handle, void* buffer, uint32_t count);
// Writes count bytes; returns the count written (less when the disk is full) or -1.
int32_t write(int handle, const void* buffer, uint32_t count);
// Copies count bytes of the file `source` from its offset `from` (its position kept) to
// the position of the file `target`, which moves on past them, through a block of the
// host's own: the program needs no memory for it. Returns the count copied (less at
// the source's end or when the disk is full) or -1. Each step of up to 1 MiB is one
// write for the faults below.
int32_t copyRange(int source, uint32_t from, int target, uint32_t count);
// Moves the file position; returns the new position, or -1 (the position kept) for one
// before the start or past 2 GiB.
int32_t seek(int handle, int32_t offset, SeekOrigin origin);
// The file's length in bytes, the position unchanged; -1 for a device or a bad handle.
int32_t length(int handle);
// Sets the file's length (shorter cuts, longer pads with zeros); 0 or -1.
int truncate(int handle, uint32_t size);
// Device test (function 0x4400): true when the handle is a character device.
bool isDevice(int handle);
DeviceKind deviceKind(int handle);
// Closes the handle; 0 or -1 (for the printer: its job was not handed over).
int close(int handle);
// Whole-file exclusive record lock (fcntl) of a file handle, waiting for other programs
// to let go; 0 or -1. A device needs none and succeeds.
int lock(int handle);
int unlock(int handle);
// The same lock, not waiting: BUSY while another program holds one. A device needs
// none (LOCKED).
enum class LockTry : uint8_t { LOCKED, BUSY, FAILED };
LockTry tryLock(int handle);
// The lock, waited for up to ms milliseconds of real time (whatever the machine's clock);
// BUSY when another program still holds it then.
LockTry lockWithin(int handle, uint32_t ms);
// True when path names the file the handle has open, not one renamed over it since or
// none (it was removed).
bool namesFile(const char* path, int handle);

// The longest DOS path a file call takes, in bytes: the host's longest path (PATH_MAX
// less its NUL). A longer one is refused, as is one whose host path comes out longer.
constexpr uint32_t PATH_LIMIT = 4095;

// The host path a DOS path stands for (drive letters mapped by QUIZ_DRIVE_x, each name
// matched case-insensitively when the exact name does not exist). Empty on failure.
bool hostPath(const char* dosPath, char* out, uint32_t outSize);
// True when both DOS paths name one existing host file (the same device and inode),
// however each is spelt: another case, "./", a drive letter, an absolute path, a link.
bool sameFile(const char* a, const char* b);

// Commits the file's data and length to the disk (function 0x68); 0 or -1.
int commit(int handle);
// Creates a file of a new name of its own (function 0x5A) in the folder of the file
// `beside` names (a link followed to its file), with that file's permissions when it
// exists and the host allows; its DOS path goes to path. The handle, or -1.
int createTemporary(const char* beside, char* path, uint32_t pathSize);
// Gives the file `from` the name `to` (function 0x56). With replace, a file named `to`
// is replaced (a link followed to its file); without, a file of that name is kept and
// the rename refused. 0 or -1; a rename that took place is 0 whatever the host said.
int rename(const char* from, const char* to, bool replace);
// Commits the folder that holds the file `path` names (a link followed), so that a
// rename in it lasts. 0 or -1; a host that cannot commit folders counts as done.
int commitFolder(const char* path);
// Deletes a file (function 0x41); 0 or -1.
int remove(const char* path);

// Faults for tests, at the host calls that change files: create, write, commit,
// truncate, rename, remove and close, counted together.
enum class FaultKind : uint8_t {
    ONCE,      // that call fails and does nothing; later calls work
    FOR_GOOD,  // that call and every later one fail and do nothing
    HALF,      // that call alone is cut off: a write writes half its bytes, a truncate
               // goes half-way, a commit or rename does its work, and each reports a
               // failure
};
// The counted call with this number (1 = the next one) fails as kind says; 0 turns it
// off. A close always gives its handle back.
void failCall(uint32_t callNumber, FaultKind kind);
// The process kills itself (SIGKILL) just before the counted call with this number; 0
// turns it off.
void killAtCall(uint32_t callNumber);
// Counted calls done since start-up.
uint32_t callCount();
// The write with this number (1 = the next one) and every later write fail as a full
// disk does (nothing written, 0 returned); 0 turns failing off.
void failWritesFrom(uint32_t writeNumber);
// Only the write with this number fails (nothing written), as on a disk that is full
// for that write alone and writable again after; 0 turns it off.
void failOneWrite(uint32_t writeNumber);
// Writes done since start-up (for choosing which one to fail).
uint32_t writeCount();

// Closes every file handle and resets the standard handles (start of a run); from then
// on a write past the process's file size limit fails instead of ending it.
void resetFiles();

}  // namespace platform::dos
