// File handles: create never empties a file, the usual reads, writes, seeks, lengths
// and truncation, devices behind handles, and injected write failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(dos::unlock(handle), 0);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    EXPECT_EQ(dos::lock(42), -1);
}

}  // namespace
