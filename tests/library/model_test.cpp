// A random run of appends and removals, with memory short at some removals so the
// move takes many passes, checked after every step against the whole file the
// records kept in the test make.
#include <random>

#include "library/library_file.h"
#include "library/record_view.h"
#include "platform/dos/arena.h"
#include "tests/library/library_fixture.h"
#include "tests/support/exact_bytes.h"

namespace tests_library {
namespace {

// Runs 400 random steps on one library file and keeps, in a vector, the record that recordOf
// builds for each task appended. A removal erases the same index from the file and from the
// vector, so the order of records is checked as well as their bytes. Some removals run while
// squeezeMemory holds most of the free DOS memory.
const char* LIB = "model.qzl";

class ModelTest : public LibraryTest {
   protected:
    void buildRandomTask() {
        freeTask(task);
        task.mode = int16_t(random() % 3);
        for (int i = int(random() % 4); i > 0; --i)
            addPicture(1 + random() % 40, 1 + random() % 12, int16_t(random() % 600),
                       int16_t(random() % 200), uint8_t(random()));
        for (int i = int(random() % 17); i > 0; --i)
            addFrame(int16_t(random() % 300), int16_t(random() % 100), int16_t(random() % 320),
                     int16_t(random() % 200), uint16_t(random()));
        task.correctFrame = int16_t(random() % 17);
        for (int i = int(random() % 6); i > 0; --i) {
            // At most 78 characters are set, from index 77 down, so the last zero always ends the
            // text. None of them is 0, so the length is exactly the number drawn.
            char text[79] = {};
            for (int c = int(random() % 79); c > 0; --c) text[c - 1] = char(1 + random() % 255);
            addLine(uint16_t(random() % 640) | (random() % 2 ? 0x1000 : 0), int16_t(random() % 480),
                    uint16_t(random() % 16), text);
        }
    }

    // Leaves about spare paragraphs free beside the directory block the removal takes.
    uint16_t squeezeMemory(size_t tasks, uint16_t spare) {
        uint16_t segment = 0;
        uint16_t largest = 0;
        platform::dos::allocateMemory(0xFFFF, &segment, &largest);
        // Counts in 16-byte paragraphs: 4 bytes per entry rounded up, one for a block header, then
        // the spare. With 10 tasks and spare 5 that is 44 bytes in 3 paragraphs, + 1 + 5 = 9.
        const auto keep = static_cast<uint16_t>((4 * (tasks + 1) + 15) / 16 + 1 + spare);
        if (largest <= keep ||
            !platform::dos::allocateMemory(largest - keep - 1, &segment, &largest))
            return 0;
        return segment;
    }

    std::mt19937 random{20240611};
};

TEST_F(ModelTest, EveryStepLeavesExactlyTheFileOfTheRecordsKept) {
    std::vector<Bytes> model;
    for (int step = 0; step < 400; ++step) {
        if (model.empty() || random() % 3 != 0) {
            buildRandomTask();
            ASSERT_EQ(library::appendTask(LIB, task), 0) << "step " << step;
            model.push_back(recordOf(task));
        } else {
            const size_t k = random() % model.size();
            const uint16_t spare[] = {0xFFFF, 5, 40, 200};
            const uint16_t squeeze = squeezeMemory(model.size(), spare[random() % 4]);
            ASSERT_EQ(library::removeTask(LIB, int(k)), 0) << "step " << step;
            // The block goes back before the next step, so appends run with full memory; 0 means
            // nothing was held.
            if (squeeze != 0) platform::dos::freeMemory(squeeze);
            model.erase(model.begin() + long(k));
        }
        ASSERT_EQ(fileBytes(LIB), libraryOf(model)) << "step " << step;
    }
    library::RecordView view;
    for (const Bytes& record : model) {
        const tests_support::ExactBytes bytes = tests_support::exactCopy(record);
        EXPECT_EQ(library::viewRecord(bytes.data(), bytes.size, &view), 0);
    }
    // Short memory must not show the user a message either.
    EXPECT_TRUE(shownMessages.empty());
}

}  // namespace
}  // namespace tests_library
