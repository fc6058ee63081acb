// The printer service: bytes reach the file or command of QUIZ_PRINTER as they are,
// one job at a time, and the status byte follows QUIZ_PRINTER_STATUS.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/printer.h"
#include "tests/support/scenario.h"

namespace {

void print(const std::string& bytes) {
    for (char c : bytes) bios::printByte(0, static_cast<uint8_t>(c));
}

class PrinterTest : public testing::Test {
   protected:
    void TearDown() override {
        const char* error = nullptr;
        bios::configurePrinter("", "offline", &error);
    }
    std::string folder = scenario::makeFolder("printer");
};

TEST_F(PrinterTest, AFilePrinterAppendsEachJobAsItsBytesAre) {
    std::string path = folder + "/printed";
    const char* error = nullptr;
    ASSERT_TRUE(bios::configurePrinter(path.c_str(), nullptr, &error));
    EXPECT_EQ(bios::initPrinter(0), bios::PRINTER_NOT_BUSY | bios::PRINTER_SELECTED);
    print("\xC9\xCD\xBB\r\n");  // box drawing in CP866
    bios::endPrintJob(0);
    print("\x8F\xE0\xA8\x1A");
    bios::endPrintJob(0);
    EXPECT_EQ(scenario::readFile(path), "\xC9\xCD\xBB\r\n\x8F\xE0\xA8\x1A");
}

TEST_F(PrinterTest, ACommandPrinterGetsOnePipePerJob) {
    std::string path = folder + "/piped";
    std::string command = "|cat >> '" + path + "'";
    const char* error = nullptr;
    ASSERT_TRUE(bios::configurePrinter(command.c_str(), nullptr, &error));
    print("one\n");
    bios::endPrintJob(0);
    EXPECT_EQ(scenario::readFile(path), "one\n") << "the job must be complete when it ends";
    print("two\n");
    bios::endPrintJob(0);
    EXPECT_EQ(scenario::readFile(path), "one\ntwo\n");
}

TEST_F(PrinterTest, StatusFollowsTheSettingAndBadValuesAreRefused) {
    const char* error = nullptr;
    std::string path = folder + "/unused";
    ASSERT_TRUE(bios::configurePrinter(path.c_str(), "offline", &error));
    uint8_t status = bios::printerStatus(0);
    EXPECT_TRUE(status & bios::PRINTER_IO_ERROR);
    EXPECT_FALSE(status & bios::PRINTER_SELECTED);
    ASSERT_TRUE(bios::configurePrinter("", nullptr, &error)) << "empty: nowhere to print";
    EXPECT_FALSE(bios::initPrinter(0) & bios::PRINTER_SELECTED);
    EXPECT_FALSE(bios::configurePrinter(path.c_str(), "busy", &error));
    EXPECT_STREQ(error, "QUIZ_PRINTER_STATUS must be ready or offline");
}

}  // namespace
