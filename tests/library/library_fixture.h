#pragma once
// What the library tests share: a fresh folder and DOS memory for every test, the messages the
// library showed, tasks built with distinct bytes in every picture plane and Cyrillic text, and an
// encoder of the expected file bytes that is written from the layout on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/task.h"

namespace tests_library {

using Bytes = std::string;

class LibraryTest : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;

    // Items are added with their blocks owned by `task`, released in TearDown.
    void addPicture(int widthPx, int heightPx, int16_t x, int16_t y, uint8_t seed);
    void addFrame(int16_t width, int16_t height, int16_t x, int16_t y, uint16_t reserved = 0);
    void addLine(uint16_t x, int16_t y, uint16_t colour, const char* text);
    void freeTask(library::Task& t);

    // The record of `t` as the layout defines it.
    static Bytes recordOf(const library::Task& t);
    // A whole library file of these records.
    static Bytes libraryOf(const std::vector<Bytes>& records);
    static Bytes fileBytes(const char* name);
    static void writeBytes(const char* name, const Bytes& bytes);

    library::Task task;
    library::Task readBack;
};

// Every message shown, each as its lines joined with '\n' (CP866).
extern std::vector<std::string> shownMessages;

void putWord(Bytes& bytes, uint16_t value);
// The record at the file's position read into t, header and items: 0 or a READ_ code.
int readRecord(int handle, library::Task& t, uint32_t recordSize);
void putLong(Bytes& bytes, uint32_t value);

}  // namespace tests_library
