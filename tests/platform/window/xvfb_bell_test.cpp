// The bell in a window plays a short square wave, and a missing sound device leaves it silent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

class WindowBell : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        if (tests_platform_window::haveTools({"Xvfb"}))
            displayUp = tests_platform_window::startDisplay();
    }
    static void TearDownTestSuite() { tests_platform_window::stopDisplay(); }
    void SetUp() override {
        if (!displayUp) GTEST_SKIP() << "Xvfb missing or did not start";
        folder = tests_support::makeFolder(
            testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Set once for the suite; while it is false, SetUp skips each test.
    static bool displayUp;
    std::string folder;
};

bool WindowBell::displayUp = false;

TEST_F(WindowBell, PlaysATenthOfASecondOfEightHundredHertz) {
    std::string samplesPath = folder + "/samples.raw";
    // These settings come after startProgram's defaults, so the disk driver replaces the dummy one
    // and the sound ends up in a file.
    pid_t probe = tests_platform_window::startProgram(
        {WINDOW_PROBE, "bell"}, folder,
        {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + samplesPath});
    ASSERT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
    std::string bytes = tests_support::readFile(samplesPath);
    // The disk driver writes 16-bit mono samples at 44100 Hz, silence around the beep.
    size_t count = bytes.size() / 2;
    int first = -1;
    int last = -1;
    int signChanges = 0;
    int16_t previous = 0;
    for (size_t i = 0; i < count; ++i) {
        int16_t sample;
        // Copied because the string's bytes need not be aligned for a 16-bit value.
        std::memcpy(&sample, bytes.data() + 2 * i, 2);
        if (sample == 0) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
        // Zeros are skipped above, so previous is 0 only before the first sound sample, which
        // counts no change; 5, 0, -5 counts one.
        signChanges += previous != 0 && (previous > 0) != (sample > 0);
        previous = sample;
    }
    ASSERT_GE(first, 0) << "no beep among " << count << " samples";
    // 44100 samples a second for 0.1 s make 4410; both end samples belong to the beep, hence the +
    // 1.
    EXPECT_NEAR(last - first + 1, 4410, 60);
    // 800 Hz for 0.1 s is 80 periods, so about 160 changes; the start of the first half period
    // counts none, which the tolerance takes in.
    EXPECT_NEAR(signChanges, 160, 6);  // two per period
}

TEST_F(WindowBell, WithoutASoundDeviceIsSilentAndTheProgramGoesOn) {
    pid_t probe = tests_platform_window::startProgram({WINDOW_PROBE, "bell"}, folder,
                                                      {"SDL_AUDIODRIVER=nonesuch"});
    EXPECT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
}

// exec puts the probe in the shell's place with the redirection kept, so waitProgram gets the
// probe's own exit code. The log has to mention the bell, so a probe that says nothing anywhere
// fails too.
TEST_F(WindowBell, WhatTheSoundLibrariesSayOfAMissingDeviceGoesToTheLogNotToStandardError) {
    // ALSA on a machine without a sound card prints a dozen lines when it is opened.
    pid_t probe = tests_platform_window::startProgram(
        {"/bin/sh", "-c", std::string("exec ") + WINDOW_PROBE + " bell 2>" + folder + "/errors"},
        folder, {"SDL_AUDIODRIVER=alsa", "QUIZ_LOG=" + folder + "/log"});
    ASSERT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
    EXPECT_EQ(tests_support::readFile(folder + "/errors"), "");
    std::string log = tests_support::readFile(folder + "/log");
    EXPECT_NE(log.find("bell"), std::string::npos) << log;
}

}  // namespace
