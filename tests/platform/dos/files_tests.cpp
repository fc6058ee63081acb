// File handles: create never empties a file, the usual reads, writes, seeks, lengths
// and truncation, devices behind handles, a new file beside another renamed over it,
// and injected failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/files.h"
#include "tests/support/scenario.h"

namespace {

class FilesTest : public testing::Test {
   protected:
    void SetUp() override { dos::resetFiles(); }
    void TearDown() override {
        dos::failWritesFrom(0);
        dos::failCall(0, dos::FaultKind::ONCE);
        dos::resetFiles();
    }
    std::string folder = scenario::makeFolder("files");
    std::string path(const char* name) { return folder + "/" + name; }
};

TEST_F(FilesTest, CreateRefusesAFileThatExistsAndKeepsItsBytes) {
    scenario::writeFile(path("students.nam"), "    1.\tИванов\r\n\x1A");
    EXPECT_EQ(dos::create(path("STUDENTS.NAM").c_str()), -1);
    EXPECT_EQ(dos::create(path("students.nam").c_str()), -1);
    EXPECT_EQ(scenario::readFile(path("students.nam")), "    1.\tИванов\r\n\x1A");
}

TEST_F(FilesTest, ReadWriteSeekLengthAndTruncateWorkOnOneHandle) {
    int handle = dos::create(path("quizer.res").c_str());
    ASSERT_GE(handle, 5) << "handles 0 to 4 are the standard devices";
    EXPECT_EQ(dos::write(handle, "\xC9\xCD\xCD\xBB\x1A", 5), 5);
    EXPECT_EQ(dos::length(handle), 5);
    EXPECT_EQ(dos::seek(handle, -1, dos::SEEK_FROM_END), 4);
    EXPECT_EQ(dos::write(handle, "\xBA\x1A", 2), 2);
    EXPECT_EQ(dos::seek(handle, 1, dos::SEEK_FROM_START), 1);
    EXPECT_EQ(dos::seek(handle, 2, dos::SEEK_FROM_CURRENT), 3);
    char bytes[8] = {};
    EXPECT_EQ(dos::read(handle, bytes, sizeof bytes), 3);
    EXPECT_EQ(std::string(bytes, 3), "\xBB\xBA\x1A");
    EXPECT_EQ(dos::read(handle, bytes, sizeof bytes), 0);
    EXPECT_EQ(dos::truncate(handle, 2), 0);
    EXPECT_EQ(dos::length(handle), 2);
    EXPECT_EQ(dos::seek(handle, -3, dos::SEEK_FROM_START), -1);
    EXPECT_EQ(dos::close(handle), 0);
    EXPECT_EQ(dos::close(handle), -1);
    EXPECT_EQ(scenario::readFile(path("quizer.res")), "\xC9\xCD");
}

TEST_F(FilesTest, OpenModesAndMissingFilesAndFolders) {
    scenario::writeFile(path("quiz_lib.qzl"), "QZ");
    int reading = dos::open(path("QUIZ_LIB.QZL").c_str(), dos::OPEN_READ);
    ASSERT_GE(reading, 0);
    EXPECT_EQ(dos::write(reading, "x", 1), -1);
    int writing = dos::open(path("quiz_lib.qzl").c_str(), dos::OPEN_WRITE);
    char byte = 0;
    EXPECT_EQ(dos::read(writing, &byte, 1), -1);
    EXPECT_EQ(dos::open(path("missing.qzl").c_str(), dos::OPEN_READ), -1);
    EXPECT_EQ(dos::open(folder.c_str(), dos::OPEN_READ), -1);
    EXPECT_EQ(dos::read(99, &byte, 1), -1);
}

TEST_F(FilesTest, DevicesAndStandardHandlesAreCharacterDevices) {
    EXPECT_TRUE(dos::isDevice(dos::HANDLE_STDOUT));
    EXPECT_EQ(dos::deviceKind(dos::HANDLE_STDPRN), dos::DeviceKind::PRINTER);
    EXPECT_EQ(dos::deviceKind(dos::HANDLE_STDAUX), dos::DeviceKind::AUX);
    int nul = dos::open("NUL", dos::OPEN_READ_WRITE);
    EXPECT_TRUE(dos::isDevice(nul));
    EXPECT_EQ(dos::write(nul, "lost", 4), 4);
    char byte = 0;
    EXPECT_EQ(dos::read(nul, &byte, 1), 0);
    EXPECT_EQ(dos::length(nul), -1);
    int printer = dos::create("LPT1:");
    EXPECT_EQ(dos::deviceKind(printer), dos::DeviceKind::PRINTER);
    EXPECT_NE(printer, dos::HANDLE_STDPRN) << "a device opened by name gets a handle of its own";
    EXPECT_EQ(dos::lock(printer), 0);
    EXPECT_FALSE(dos::isDevice(dos::create(path("file").c_str())));
}

TEST_F(FilesTest, TheHandleTableRunsOutAndClosingTheStandardPrinterFreesItsNumber) {
    int last = -1;
    for (int h = 5; h < dos::MAX_HANDLES; ++h) last = dos::open("NUL", dos::OPEN_READ);
    EXPECT_EQ(last, dos::MAX_HANDLES - 1);
    EXPECT_EQ(dos::open("NUL", dos::OPEN_READ), -1);
    EXPECT_EQ(dos::close(dos::HANDLE_STDPRN), 0);
    EXPECT_EQ(dos::open("PRN", dos::OPEN_WRITE), dos::HANDLE_STDPRN);
}

TEST_F(FilesTest, InjectedFailuresHitTheChosenWriteAndEveryLaterOne) {
    int handle = dos::create(path("quiz_lib.qzl").c_str());
    dos::failWritesFrom(2);
    EXPECT_EQ(dos::write(handle, "ab", 2), 2);
    EXPECT_EQ(dos::write(handle, "cd", 2), 0);
    EXPECT_EQ(dos::write(handle, "ef", 2), 0);
    dos::failWritesFrom(0);
    EXPECT_EQ(dos::write(handle, "gh", 2), 2);
    dos::close(handle);
    EXPECT_EQ(scenario::readFile(path("quiz_lib.qzl")), "abgh");
}

TEST_F(FilesTest, ALockKeepsOtherProgramsOutUntilItIsLetGo) {
    int handle = dos::create(path("quizer.res").c_str());
    ASSERT_EQ(dos::lock(handle), 0);
    int other = ::open(path("quizer.res").c_str(), O_RDWR);  // as another runner opens it
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    EXPECT_NE(fcntl(other, F_OFD_SETLK, &whole), 0) << "a record lock, seen by other openings";
    EXPECT_EQ(dos::unlock(handle), 0);
    EXPECT_EQ(fcntl(other, F_OFD_SETLK, &whole), 0);
    ::close(other);
    EXPECT_EQ(dos::lock(42), -1);
}

TEST_F(FilesTest, ATemporaryBesideALinkedFileTakesItsPermissionsAndReplacesIt) {
    ASSERT_EQ(mkdir(path("real").c_str(), 0755), 0);
    scenario::writeFile(path("real/lib.qzl"), "old");
    ASSERT_EQ(chmod(path("real/lib.qzl").c_str(), 0604), 0);
    ASSERT_EQ(symlink("real/lib.qzl", path("lib.qzl").c_str()), 0);
    char temporary[4096];
    const int handle = dos::createTemporary(path("LIB.QZL").c_str(), temporary, sizeof temporary);
    ASSERT_GE(handle, 5);
    EXPECT_EQ(std::string(temporary).rfind(path("real/QZ"), 0), 0u) << temporary;
    struct stat info;
    ASSERT_EQ(stat(temporary, &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(dos::write(handle, "new", 3), 3);
    EXPECT_EQ(dos::commit(handle), 0);
    EXPECT_EQ(dos::close(handle), 0);
    EXPECT_EQ(dos::rename(temporary, path("lib.qzl").c_str(), false), -1) << "the name is taken";
    EXPECT_EQ(dos::rename(temporary, path("LIB.QZL").c_str(), true), 0);
    EXPECT_EQ(dos::commitFolder(path("lib.qzl").c_str()), 0);
    EXPECT_EQ(scenario::readFile(path("lib.qzl")), "new");
    ASSERT_EQ(lstat(path("lib.qzl").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(dos::rename(path("real/lib.qzl").c_str(), path("moved.qzl").c_str(), false), 0);
    EXPECT_EQ(dos::remove(path("moved.qzl").c_str()), 0);
    EXPECT_EQ(dos::remove(path("moved.qzl").c_str()), -1);
}

TEST_F(FilesTest, InjectedCallFailuresFailOnceForGoodOrHalfWay) {
    const int handle = dos::create(path("f").c_str());
    dos::failCall(2, dos::FaultKind::ONCE);
    EXPECT_EQ(dos::write(handle, "ab", 2), 2);
    EXPECT_EQ(dos::write(handle, "cd", 2), -1);
    EXPECT_EQ(dos::commit(handle), 0);
    dos::failCall(1, dos::FaultKind::HALF);
    EXPECT_EQ(dos::write(handle, "efgh", 4), -1);
    dos::failCall(2, dos::FaultKind::FOR_GOOD);
    EXPECT_EQ(dos::truncate(handle, 3), 0);
    EXPECT_EQ(dos::commit(handle), -1);
    EXPECT_EQ(dos::write(handle, "x", 1), -1);
    EXPECT_EQ(dos::close(handle), -1);
    EXPECT_EQ(dos::close(handle), -1) << "a failed close still gives the handle back";
    dos::failCall(0, dos::FaultKind::ONCE);
    EXPECT_EQ(scenario::readFile(path("f")), "abe");
    // A rename that is done though the host reports a failure counts as done.
    scenario::writeFile(path("g"), "g");
    dos::failCall(1, dos::FaultKind::HALF);
    EXPECT_EQ(dos::rename(path("g").c_str(), path("f").c_str(), true), 0);
    EXPECT_EQ(scenario::readFile(path("f")), "g");
}

}  // namespace
