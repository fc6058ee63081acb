// The printer service: bytes reach the file or command of QUIZ_PRINTER one job at a
// time, as UTF-8 text ending with a form feed or (QUIZ_PRINTER_CHARSET=cp866) as they
// are; a job that cannot be handed over says so; the status follows QUIZ_PRINTER_STATUS.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/printer.h"
#include "tests/support/scenario.h"

namespace {

// Adds bytes to the current job of printer 0 without ending it. The caller must follow with
// endPrintJob, whose result is where these tests look for a failure.
void print(const std::string& bytes) {
    for (char c : bytes) platform::bios::printByte(0, static_cast<uint8_t>(c));
}

class PrinterTest : public testing::Test {
   protected:
    // The printer settings outlive the fixture, so each test leaves behind a printer with no
    // destination instead of one pointing at its own folder.
    void TearDown() override {
        const char* error = nullptr;
        platform::bios::configurePrinter({"", "offline"}, &error);
    }
    std::string folder = tests_support::makeFolder("printer");
};

TEST_F(PrinterTest, AFilePrinterAppendsEachJobAsUtf8TextOrAsItsBytesAre) {
    std::string path = folder + "/printed";
    const char* error = nullptr;
    ASSERT_TRUE(platform::bios::configurePrinter({path.c_str()}, &error));
    EXPECT_EQ(platform::bios::initPrinter(0),
              platform::bios::PRINTER_NOT_BUSY | platform::bios::PRINTER_SELECTED);
    print("\xC9\xCD\xBB\r\n");  // box drawing in CP866
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    // These bytes are При in CP866 followed by 0x1A. The text printer leaves the 0x1A out and puts
    // a form feed after each job; the cp866 printer keeps it and adds nothing.
    print("\x8F\xE0\xA8\x1A");
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    EXPECT_EQ(tests_support::readFile(path), "╔═╗\r\n\fПри\f");

    std::string raw = folder + "/raw";
    // The braces hold destination, status and charset in that order. A null status is accepted,
    // which lets a caller set the charset alone.
    ASSERT_TRUE(platform::bios::configurePrinter({raw.c_str(), nullptr, "cp866"}, &error));
    print("\xC9\xCD\xBB\r\n");
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    print("\x8F\xE0\xA8\x1A");
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    EXPECT_EQ(tests_support::readFile(raw), "\xC9\xCD\xBB\r\n\x8F\xE0\xA8\x1A");
    EXPECT_FALSE(platform::bios::configurePrinter({raw.c_str(), nullptr, "koi8-r"}, &error));
    EXPECT_STREQ(error, "QUIZ_PRINTER_CHARSET must be utf-8 or cp866");
}

TEST_F(PrinterTest, AJobThatCannotBeHandedOverFails) {
    const char* error = nullptr;
    // Four ways to fail: the command reads everything but exits with 3, exits with 0 without
    // reading, is killed by a signal, or does not exist.
    const std::string commands[] = {"|cat > /dev/null; exit 3", "|exit 0", "|kill -9 $$",
                                    "|" + folder + "/no-such-command"};
    for (const std::string& command : commands) {
        ASSERT_TRUE(platform::bios::configurePrinter({command.c_str()}, &error));
        // The size matters for the command that exits with 0: a short job could sit unread in the
        // pipe and look delivered.
        print(std::string(100000, 'x'));  // more than a pipe holds
        EXPECT_FALSE(platform::bios::endPrintJob(0)) << command;
    }
    const std::string unopened = folder + "/absent/printed";
    ASSERT_TRUE(platform::bios::configurePrinter({unopened.c_str()}, &error));
    print("x");
    EXPECT_FALSE(platform::bios::endPrintJob(0));
    // The destination still cannot be opened, but this job has no bytes. It succeeds, so neither
    // the earlier failure nor the bad path counts against an empty job.
    EXPECT_TRUE(platform::bios::endPrintJob(0)) << "the next job starts afresh";
}

TEST_F(PrinterTest, ACommandPrinterGetsOnePipePerJob) {
    std::string path = folder + "/piped";
    // The command appends, so the second job adds to what the first left and the file shows both
    // in order.
    std::string command = "|cat >> '" + path + "'";
    const char* error = nullptr;
    ASSERT_TRUE(platform::bios::configurePrinter({command.c_str(), nullptr, "cp866"}, &error));
    print("one\n");
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    // Reading straight after endPrintJob works only if that call waits for the command to finish.
    EXPECT_EQ(tests_support::readFile(path), "one\n") << "the job must be complete when it ends";
    print("two\n");
    EXPECT_TRUE(platform::bios::endPrintJob(0));
    EXPECT_EQ(tests_support::readFile(path), "one\ntwo\n");
}

TEST_F(PrinterTest, StatusFollowsTheSettingAndBadValuesAreRefused) {
    const char* error = nullptr;
    std::string path = folder + "/unused";
    ASSERT_TRUE(platform::bios::configurePrinter({path.c_str(), "offline"}, &error));
    uint8_t status = platform::bios::printerStatus(0);
    EXPECT_TRUE(status & platform::bios::PRINTER_IO_ERROR);
    EXPECT_FALSE(status & platform::bios::PRINTER_SELECTED);
    // An empty destination is a valid setting, unlike an unknown status word: configuring
    // succeeds, and the printer then reports itself as not selected.
    ASSERT_TRUE(platform::bios::configurePrinter({""}, &error)) << "empty: nowhere to print";
    EXPECT_FALSE(platform::bios::initPrinter(0) & platform::bios::PRINTER_SELECTED);
    EXPECT_FALSE(platform::bios::configurePrinter({path.c_str(), "busy"}, &error));
    EXPECT_STREQ(error, "QUIZ_PRINTER_STATUS must be ready or offline");
}

}  // namespace
