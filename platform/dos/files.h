#pragma once
// DOS file handles (interrupt 0x21, functions 0x3C-0x44 and 0x5C): files named by DOS
// paths on host folders, the devices CON, NUL, PRN, LPT1-LPT3 and AUX, and the
// standard handles 0-4 (console in, console out, error, auxiliary, printer).
// Leaves out attributes beyond creation, directories and FCBs.
#include <cstdint>

namespace dos {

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
// Reads up to count bytes; returns the count read (0 at the end) or -1.
int32_t read(int handle, void* buffer, uint32_t count);
// Writes count bytes; returns the count written (less when the disk is full) or -1.
int32_t write(int handle, const void* buffer, uint32_t count);
// Moves the file position; returns the new position or -1.
int32_t seek(int handle, int32_t offset, SeekOrigin origin);
// The file's length in bytes, the position unchanged; -1 for a device or a bad handle.
int32_t length(int handle);
// Sets the file's length (shorter cuts, longer pads with zeros); 0 or -1.
int truncate(int handle, uint32_t size);
// Device test (function 0x4400): true when the handle is a character device.
bool isDevice(int handle);
DeviceKind deviceKind(int handle);
// Closes the handle; 0 or -1.
int close(int handle);
// Whole-file exclusive lock of a file handle, waiting for other programs to let go;
// 0 or -1. A device needs none and succeeds.
int lock(int handle);
int unlock(int handle);

// The host path a DOS path stands for (drive letters mapped by QUIZ_DRIVE_x, each name
// matched case-insensitively when the exact name does not exist). Empty on failure.
bool hostPath(const char* dosPath, char* out, uint32_t outSize);

// For tests: the write with this number (1 = the next one) and every later write fail
// as a full disk does (fewer bytes written); 0 turns failing off.
void failWritesFrom(uint32_t writeNumber);
// For tests: only the write with this number fails (nothing written), as on a disk that
// is full for that write alone and writable again after; 0 turns it off.
void failOneWrite(uint32_t writeNumber);
// Writes done since start-up (for choosing which one to fail).
uint32_t writeCount();

// Closes every file handle and resets the standard handles (start of a run).
void resetFiles();

}  // namespace dos
