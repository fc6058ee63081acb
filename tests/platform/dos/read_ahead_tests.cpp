// Reading through the block read ahead: whatever a program reads, seeks and writes on
// any of its handles reads the bytes the file holds, and what another program changed is
// read at a lock, after a move to a given place and past what was read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/read_ahead.h"
#include "tests/support/scenario.h"

namespace {

class ReadAheadTest : public testing::Test {
   protected:
    void SetUp() override { platform::dos::resetFiles(); }
    void TearDown() override { platform::dos::resetFiles(); }
    std::string file = tests_support::makeFolder("read-ahead") + "/roster.nam";
};

int pick(std::mt19937& random, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
}

// Random reads of a byte to two blocks, seeks from each origin, writes and cuts through
// one of two handles on the file, each read compared with a copy of what the file holds.
TEST_F(ReadAheadTest, ReadsGiveWhatTheFileHoldsWhateverTheHandlesOnItDo) {
    std::mt19937 random(19);
    std::string model(3 * platform::dos::READ_AHEAD_BYTES + 123, '\0');
    for (char& c : model) c = static_cast<char>(pick(random, 0, 255));
    tests_support::writeFile(file, model);
    const int handles[2] = {platform::dos::open(file.c_str(), platform::dos::OPEN_READ_WRITE),
                            platform::dos::open(file.c_str(), platform::dos::OPEN_READ)};
    int64_t positions[2] = {0, 0};
    std::string got(2 * platform::dos::READ_AHEAD_BYTES + 2, '\0');
    for (int step = 0; step < 5000; ++step) {
        const int h = pick(random, 0, 1);
        const std::string at = "step " + std::to_string(step);
        switch (pick(random, 0, 9)) {
            case 0:
            case 1:
            case 2:
            case 3: {  // reads, mostly of a byte or two
                const int count = pick(random, 0, 3) == 0
                                      ? pick(random, 1, static_cast<int>(got.size()))
                                      : pick(random, 1, 2);
                const auto size = static_cast<int64_t>(model.size());
                const int64_t expected =
                    std::max<int64_t>(0, std::min<int64_t>(count, size - positions[h]));
                ASSERT_EQ(platform::dos::read(handles[h], got.data(), static_cast<uint32_t>(count)),
                          expected)
                    << at;
                if (expected > 0) {
                    ASSERT_EQ(got.substr(0, expected), model.substr(positions[h], expected)) << at;
                }
                positions[h] += expected;
                break;
            }
            case 4:
            case 5: {
                const auto origin = static_cast<platform::dos::SeekOrigin>(pick(random, 0, 2));
                const int64_t base = origin == platform::dos::SEEK_FROM_START ? 0
                                     : origin == platform::dos::SEEK_FROM_CURRENT
                                         ? positions[h]
                                         : static_cast<int64_t>(model.size());
                const int64_t target = pick(random, 0, static_cast<int>(model.size()) + 10);
                ASSERT_EQ(
                    platform::dos::seek(handles[h], static_cast<int32_t>(target - base), origin),
                    target)
                    << at;
                positions[h] = target;
                break;
            }
            case 6:
            case 7:
            case 8: {  // writes through the first handle, now and then past the end
                const int count = pick(random, 1, pick(random, 0, 1) ? 3 : 5000);
                std::string bytes(static_cast<size_t>(count),
                                  static_cast<char>(pick(random, 0, 255)));
                ASSERT_EQ(
                    platform::dos::write(handles[0], bytes.data(), static_cast<uint32_t>(count)),
                    count)
                    << at;
                if (positions[0] > static_cast<int64_t>(model.size()))
                    model.resize(positions[0], '\0');
                model.replace(positions[0], std::min<size_t>(count, model.size() - positions[0]),
                              bytes);
                positions[0] += count;
                break;
            }
            default: {
                const int size = pick(random, 0, static_cast<int>(model.size()));
                ASSERT_EQ(platform::dos::truncate(handles[0], static_cast<uint32_t>(size)), 0)
                    << at;
                model.resize(size);
                break;
            }
        }
    }
    EXPECT_EQ(tests_support::readFile(file), model);
}

// Another program writes the file while this one holds a block of it.
TEST_F(ReadAheadTest, WhatAnotherProgramWroteIsReadAfterALockAMoveToAPlaceOrPastTheBlock) {
    tests_support::writeFile(file, "    1.\tIvanov\r\n\x1A");
    const int handle = platform::dos::open(file.c_str(), platform::dos::OPEN_READ_WRITE);
    const int other = ::open(file.c_str(), O_RDWR);  // as another runner writes it
    char byte = 0;
    auto changeAt = [&](off_t place, const std::string& bytes) {
        ASSERT_EQ(::pwrite(other, bytes.data(), bytes.size(), place),
                  static_cast<ssize_t>(bytes.size()));
    };

    ASSERT_EQ(platform::dos::read(handle, &byte, 1), 1);
    changeAt(4, "2");
    ASSERT_EQ(platform::dos::seek(handle, 4, platform::dos::SEEK_FROM_START), 4);
    ASSERT_EQ(platform::dos::read(handle, &byte, 1), 1);
    EXPECT_EQ(byte, '2') << "a move to a given place reads the host afresh";

    changeAt(6, "\t");
    changeAt(7, "P");
    ASSERT_EQ(platform::dos::lock(handle), 0);
    ASSERT_EQ(platform::dos::seek(handle, 2, platform::dos::SEEK_FROM_CURRENT), 7);
    ASSERT_EQ(platform::dos::read(handle, &byte, 1), 1);
    EXPECT_EQ(byte, 'P') << "a lock reads the host afresh";
    ASSERT_EQ(platform::dos::unlock(handle), 0);

    ASSERT_EQ(platform::dos::seek(handle, 0, platform::dos::SEEK_FROM_END), 16);
    EXPECT_EQ(platform::dos::read(handle, &byte, 1), 0);
    changeAt(16, "    3.");
    ASSERT_EQ(platform::dos::read(handle, &byte, 1), 1);
    EXPECT_EQ(byte, ' ') << "past its end the file is read again";
    ::close(other);
}

}  // namespace
