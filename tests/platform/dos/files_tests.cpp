// File handles: create never empties a file, the usual reads, writes, seeks, lengths
// and truncation, devices behind handles, a new file beside another renamed over it,
// and injected failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/files.h"
#include "tests/support/scenario.h"

namespace {

// Exercises the handle calls on real files in a test folder and checks both the returned numbers
// and the bytes left on disk. Failure is mostly told by -1, but a full disk shows as a write of 0
// bytes. The handle table and the injected faults are shared by the whole process, so SetUp and
// TearDown reset them, and several tests rely on that by leaving handles open. Fault numbers count
// from the moment the fault is set, so each test sets one just before the calls it is meant for.
class FilesTest : public testing::Test {
   protected:
    void SetUp() override { platform::dos::resetFiles(); }
    void TearDown() override {
        // An ASSERT can leave a test before it turns its own fault off, so both kinds are turned
        // off here; 0 means none.
        platform::dos::failWritesFrom(0);
        platform::dos::failCall(0, platform::dos::FaultKind::ONCE);
        platform::dos::resetFiles();
    }
    std::string folder = tests_support::makeFolder("files");
    // Returns a temporary: its c_str() is good until the end of the full expression, so use it
    // inside the call and don't store it.
    std::string path(const char* name) { return folder + "/" + name; }
};

TEST_F(FilesTest, CreateRefusesAFileThatExistsAndKeepsItsBytes) {
    tests_support::writeFile(path("students.nam"), "    1.\tИванов\r\n\x1A");
    // Names match without regard to letter case, so the upper-case spelling finds the same file
    // and is refused as well.
    EXPECT_EQ(platform::dos::create(path("STUDENTS.NAM").c_str()), -1);
    EXPECT_EQ(platform::dos::create(path("students.nam").c_str()), -1);
    EXPECT_EQ(tests_support::readFile(path("students.nam")), "    1.\tИванов\r\n\x1A");
}

TEST_F(FilesTest, ReadWriteSeekLengthAndTruncateWorkOnOneHandle) {
    int handle = platform::dos::create(path("quizer.res").c_str());
    ASSERT_GE(handle, 5) << "handles 0 to 4 are the standard devices";
    EXPECT_EQ(platform::dos::write(handle, "\xC9\xCD\xCD\xBB\x1A", 5), 5);
    EXPECT_EQ(platform::dos::length(handle), 5);
    // Position 4 is the final 0x1A. The next write replaces it and adds one byte, which makes the
    // length 6.
    EXPECT_EQ(platform::dos::seek(handle, -1, platform::dos::SEEK_FROM_END), 4);
    EXPECT_EQ(platform::dos::write(handle, "\xBA\x1A", 2), 2);
    EXPECT_EQ(platform::dos::seek(handle, 1, platform::dos::SEEK_FROM_START), 1);
    EXPECT_EQ(platform::dos::seek(handle, 2, platform::dos::SEEK_FROM_CURRENT), 3);
    char bytes[8] = {};
    // Asks for 8 from position 3 of 6 and gets the 3 that are there. The end of the file is a
    // short count and then 0, not an error.
    EXPECT_EQ(platform::dos::read(handle, bytes, sizeof bytes), 3);
    EXPECT_EQ(std::string(bytes, 3), "\xBB\xBA\x1A");
    EXPECT_EQ(platform::dos::read(handle, bytes, sizeof bytes), 0);
    EXPECT_EQ(platform::dos::truncate(handle, 2), 0);
    EXPECT_EQ(platform::dos::length(handle), 2);
    // A position before the start is refused.
    EXPECT_EQ(platform::dos::seek(handle, -3, platform::dos::SEEK_FROM_START), -1);
    EXPECT_EQ(platform::dos::close(handle), 0);
    // The number was given back by the first close, so a second one is an error.
    EXPECT_EQ(platform::dos::close(handle), -1);
    EXPECT_EQ(tests_support::readFile(path("quizer.res")), "\xC9\xCD");
}

TEST_F(FilesTest, OpenModesAndMissingFilesAndFolders) {
    tests_support::writeFile(path("quiz_lib.qzl"), "QZ");
    int reading = platform::dos::open(path("QUIZ_LIB.QZL").c_str(), platform::dos::OPEN_READ);
    ASSERT_GE(reading, 0);
    // The mode given to open is enforced on each handle: this one refuses writes, and the next one
    // refuses reads.
    EXPECT_EQ(platform::dos::write(reading, "x", 1), -1);
    int writing = platform::dos::open(path("quiz_lib.qzl").c_str(), platform::dos::OPEN_WRITE);
    char byte = 0;
    EXPECT_EQ(platform::dos::read(writing, &byte, 1), -1);
    EXPECT_EQ(platform::dos::open(path("missing.qzl").c_str(), platform::dos::OPEN_READ), -1);
    EXPECT_EQ(platform::dos::open(folder.c_str(), platform::dos::OPEN_READ), -1);
    EXPECT_EQ(platform::dos::read(99, &byte, 1), -1);
}

TEST_F(FilesTest, DevicesAndStandardHandlesAreCharacterDevices) {
    EXPECT_TRUE(platform::dos::isDevice(platform::dos::HANDLE_STDOUT));
    EXPECT_EQ(platform::dos::deviceKind(platform::dos::HANDLE_STDPRN),
              platform::dos::DeviceKind::PRINTER);
    EXPECT_EQ(platform::dos::deviceKind(platform::dos::HANDLE_STDAUX),
              platform::dos::DeviceKind::AUX);
    int nul = platform::dos::open("NUL", platform::dos::OPEN_READ_WRITE);
    EXPECT_TRUE(platform::dos::isDevice(nul));
    // The null device reports the whole write as done, reads as an empty file and has no length.
    EXPECT_EQ(platform::dos::write(nul, "lost", 4), 4);
    char byte = 0;
    EXPECT_EQ(platform::dos::read(nul, &byte, 1), 0);
    EXPECT_EQ(platform::dos::length(nul), -1);
    // A device name may carry a colon, and create opens the device where an existing file would be
    // refused.
    int printer = platform::dos::create("LPT1:");
    EXPECT_EQ(platform::dos::deviceKind(printer), platform::dos::DeviceKind::PRINTER);
    EXPECT_NE(printer, platform::dos::HANDLE_STDPRN)
        << "a device opened by name gets a handle of its own";
    EXPECT_EQ(platform::dos::lock(printer), 0);
    EXPECT_FALSE(platform::dos::isDevice(platform::dos::create(path("file").c_str())));
}

TEST_F(FilesTest, TheHandleTableRunsOutAndClosingTheStandardPrinterFreesItsNumber) {
    int last = -1;
    // Handles are given out from 5 upwards, so the last one opened is MAX_HANDLES - 1 and the
    // table is full.
    for (int h = 5; h < platform::dos::MAX_HANDLES; ++h)
        last = platform::dos::open("NUL", platform::dos::OPEN_READ);
    EXPECT_EQ(last, platform::dos::MAX_HANDLES - 1);
    EXPECT_EQ(platform::dos::open("NUL", platform::dos::OPEN_READ), -1);
    EXPECT_EQ(platform::dos::close(platform::dos::HANDLE_STDPRN), 0);
    // The lowest free number is handed out, and the one just closed is the sole free one.
    EXPECT_EQ(platform::dos::open("PRN", platform::dos::OPEN_WRITE), platform::dos::HANDLE_STDPRN);
}

TEST_F(FilesTest, InjectedFailuresHitTheChosenWriteAndEveryLaterOne) {
    int handle = platform::dos::create(path("quiz_lib.qzl").c_str());
    platform::dos::failWritesFrom(2);
    EXPECT_EQ(platform::dos::write(handle, "ab", 2), 2);
    EXPECT_EQ(platform::dos::write(handle, "cd", 2), 0);
    EXPECT_EQ(platform::dos::write(handle, "ef", 2), 0);
    platform::dos::failWritesFrom(0);
    EXPECT_EQ(platform::dos::write(handle, "gh", 2), 2);
    platform::dos::close(handle);
    // The refused writes did not move the position, so "gh" lands at 2, right behind "ab".
    EXPECT_EQ(tests_support::readFile(path("quiz_lib.qzl")), "abgh");
}

TEST_F(FilesTest, ALockKeepsOtherProgramsOutUntilItIsLetGo) {
    int handle = platform::dos::create(path("quizer.res").c_str());
    ASSERT_EQ(platform::dos::lock(handle), 0);
    // Opened past the handle layer to get a file description of its own. F_OFD_SETLK locks belong
    // to the description, so the two conflict even inside one process, where ordinary record locks
    // would not.
    int other = ::open(path("quizer.res").c_str(), O_RDWR);  // as another runner opens it
    // Zeroing leaves start and length at 0, which means the whole file however far it grows; l_pid
    // also has to be 0 for this kind of lock.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    EXPECT_NE(fcntl(other, F_OFD_SETLK, &whole), 0) << "a record lock, seen by other openings";
    EXPECT_EQ(platform::dos::unlock(handle), 0);
    EXPECT_EQ(fcntl(other, F_OFD_SETLK, &whole), 0);
    ::close(other);
    EXPECT_EQ(platform::dos::lock(42), -1);
}

TEST_F(FilesTest, ATemporaryBesideALinkedFileTakesItsPermissionsAndReplacesIt) {
    ASSERT_EQ(mkdir(path("real").c_str(), 0755), 0);
    tests_support::writeFile(path("real/lib.qzl"), "old");
    // An unusual mode, so a match later shows that it was copied from the old file and did not
    // come from the defaults.
    ASSERT_EQ(chmod(path("real/lib.qzl").c_str(), 0604), 0);
    ASSERT_EQ(symlink("real/lib.qzl", path("lib.qzl").c_str()), 0);
    char temporary[4096];
    const int handle =
        platform::dos::createTemporary(path("LIB.QZL").c_str(), temporary, sizeof temporary);
    ASSERT_GE(handle, 5);
    // rfind from position 0 tests for a prefix. The new file is beside the link's target, not
    // beside the link, so the rename stays within one folder.
    EXPECT_EQ(std::string(temporary).rfind(path("real/QZ"), 0), 0u) << temporary;
    struct stat info;
    ASSERT_EQ(stat(temporary, &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(platform::dos::write(handle, "new", 3), 3);
    // The bytes are committed before the rename, and the folder after it. The other way round, a
    // crash could leave the library's name on a file whose bytes never reached the disk.
    EXPECT_EQ(platform::dos::commit(handle), 0);
    EXPECT_EQ(platform::dos::close(handle), 0);
    EXPECT_EQ(platform::dos::rename(temporary, path("lib.qzl").c_str(), false), -1)
        << "the name is taken";
    EXPECT_EQ(platform::dos::rename(temporary, path("LIB.QZL").c_str(), true), 0);
    EXPECT_EQ(platform::dos::commitFolder(path("lib.qzl").c_str()), 0);
    EXPECT_EQ(tests_support::readFile(path("lib.qzl")), "new");
    // lstat looks at the link itself. The rename replaced the file behind it, so the link is still
    // there and leads to the new bytes.
    ASSERT_EQ(lstat(path("lib.qzl").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(platform::dos::rename(path("real/lib.qzl").c_str(), path("moved.qzl").c_str(), false),
              0);
    EXPECT_EQ(platform::dos::remove(path("moved.qzl").c_str()), 0);
    EXPECT_EQ(platform::dos::remove(path("moved.qzl").c_str()), -1);
}

TEST_F(FilesTest, InjectedCallFailuresFailOnceForGoodOrHalfWay) {
    const int handle = platform::dos::create(path("f").c_str());
    platform::dos::failCall(2, platform::dos::FaultKind::ONCE);
    EXPECT_EQ(platform::dos::write(handle, "ab", 2), 2);
    EXPECT_EQ(platform::dos::write(handle, "cd", 2), -1);
    EXPECT_EQ(platform::dos::commit(handle), 0);
    platform::dos::failCall(1, platform::dos::FaultKind::HALF);
    // Half of the write, "ef", reaches the file although the call reports -1, which makes it
    // "abef". The truncation to 3 below then leaves "abe".
    EXPECT_EQ(platform::dos::write(handle, "efgh", 4), -1);
    // Call 1 is the truncation, which still works; commit, write and close all fail from there on.
    platform::dos::failCall(2, platform::dos::FaultKind::FOR_GOOD);
    EXPECT_EQ(platform::dos::truncate(handle, 3), 0);
    EXPECT_EQ(platform::dos::commit(handle), -1);
    EXPECT_EQ(platform::dos::write(handle, "x", 1), -1);
    EXPECT_EQ(platform::dos::close(handle), -1);
    EXPECT_EQ(platform::dos::close(handle), -1) << "a failed close still gives the handle back";
    platform::dos::failCall(0, platform::dos::FaultKind::ONCE);
    EXPECT_EQ(tests_support::readFile(path("f")), "abe");
    // A rename that is done though the host reports a failure counts as done.
    tests_support::writeFile(path("g"), "g");
    // Here the half-way fault strikes after the host has renamed the file, so the call has to find
    // that out and return 0.
    platform::dos::failCall(1, platform::dos::FaultKind::HALF);
    EXPECT_EQ(platform::dos::rename(path("g").c_str(), path("f").c_str(), true), 0);
    EXPECT_EQ(tests_support::readFile(path("f")), "g");
}

// Bytes of a source over several of the copy's 1 MiB steps, none like its neighbours.
std::string patterned(size_t length) {
    std::string bytes(length, '\0');
    // i * 7 alone repeats every 256 bytes, which would make all the 1 MiB steps alike. The
    // quotient shifts the pattern by one every 4093 bytes: byte 4093 is 236 instead of 235.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 4093) & 0xFF);
    return bytes;
}

// The fault test below expects a copy to advance in steps of this size, so the two have to change
// together.
constexpr uint32_t MIB = 1u << 20;

TEST_F(FilesTest, ACopyLandsAtTheTargetsPositionAndKeepsTheSourcesPosition) {
    const std::string bytes = patterned(3 * MIB + 5);
    tests_support::writeFile(path("source"), bytes);
    tests_support::writeFile(path("target"), "old bytes");
    const int in = platform::dos::open(path("source").c_str(), platform::dos::OPEN_READ);
    const int out = platform::dos::open(path("target").c_str(), platform::dos::OPEN_READ_WRITE);
    const int reader = platform::dos::open(path("target").c_str(), platform::dos::OPEN_READ);
    char seen[4] = {};
    ASSERT_EQ(platform::dos::read(reader, seen, 3), 3);  // its block now holds "old ..."
    ASSERT_EQ(platform::dos::seek(out, 2, platform::dos::SEEK_FROM_START), 2);
    const uint32_t count = 3 * MIB;
    // Copies from byte 3 of the source to byte 2 of the target, so target byte t holds source byte
    // t + 1. The reader, standing at 3, must therefore see source bytes 4 and 5.
    EXPECT_EQ(platform::dos::copyRange(in, 3, out, count), int32_t(count));
    EXPECT_EQ(platform::dos::seek(out, 0, platform::dos::SEEK_FROM_CURRENT), int32_t(2 + count));
    EXPECT_EQ(platform::dos::read(in, seen, 2), 2);
    EXPECT_EQ(std::string(seen, 2), bytes.substr(0, 2)) << "the source's position is kept";
    EXPECT_EQ(platform::dos::read(reader, seen, 2), 2);
    EXPECT_EQ(std::string(seen, 2), bytes.substr(4, 2)) << "no old block of the target";
    // The source is 3 MiB + 5 long and the start is at 3 MiB, so 5 of the 10 bytes exist. They
    // land behind the first copy, where it left the target's position.
    EXPECT_EQ(platform::dos::copyRange(in, count, out, 10), 5) << "short at the end";
    for (int h : {in, out, reader}) platform::dos::close(h);
    EXPECT_EQ(tests_support::readFile(path("target")),
              "ol" + bytes.substr(3, count) + bytes.substr(count, 5));
    EXPECT_EQ(platform::dos::copyRange(0, 0, 1, 1), -1) << "devices have no bytes to copy";
}

// Each 1 MiB step is one counted write: a fault at the second leaves the first whole.
TEST_F(FilesTest, ACopyStopsAtTheFaultyStepAndSaysHowMuchIsWhole) {
    const std::string bytes = patterned(3 * MIB);
    tests_support::writeFile(path("source"), bytes);
    struct Case {
        const char* name;
        void (*set)(uint32_t);
        size_t length;  // of the target afterwards
    };
    const Case cases[] = {
        {"a full disk", platform::dos::failWritesFrom, MIB},
        {"cut off half-way",
         [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::HALF); },
         MIB + MIB / 2},
        {"failing for good",
         [](uint32_t n) { platform::dos::failCall(n, platform::dos::FaultKind::FOR_GOOD); }, MIB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // create refuses a name that exists, so the target of the case before has to go first.
        std::remove(path("target").c_str());
        const int in = platform::dos::open(path("source").c_str(), platform::dos::OPEN_READ);
        const int out = platform::dos::create(path("target").c_str());
        c.set(2);
        // The result counts whole steps: it is 1 MiB even when the cut-off step has left another
        // half in the file, as the length of 1.5 MiB shows.
        EXPECT_EQ(platform::dos::copyRange(in, 0, out, 3 * MIB), int32_t(MIB));
        // Turned off before the closes, which are counted calls too and would fail under a lasting
        // fault.
        c.set(0);
        platform::dos::close(in);
        platform::dos::close(out);
        EXPECT_EQ(tests_support::readFile(path("target")), bytes.substr(0, c.length));
    }
    const int in = platform::dos::open(path("source").c_str(), platform::dos::OPEN_READ);
    const int out = platform::dos::open(path("target").c_str(), platform::dos::OPEN_WRITE);
    platform::dos::failCall(1, platform::dos::FaultKind::ONCE);
    // The first step fails, so nothing was copied and the result is -1, not a short count.
    EXPECT_EQ(platform::dos::copyRange(in, 0, out, 3 * MIB), -1);
}

}  // namespace
