// The editor fed random keys from a fixed seed, weighted toward the menu and tool keys,
// with pictures and a library at hand: it never crashes or trips a sanitizer, every
// library it leaves is sound, and after each New the free DOS memory is back at the
// figure of the first New of the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "library/directory.h"
#include "library/library_lock.h"
#include "library/record_view.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/memory/blocks.h"
#include "tests/reliability/long_runs.h"
#include "tests/runner/runner_scenario.h"
#include "tools/demo/pcx_writer.h"

namespace {

struct WeightedKey {
    const char* script;  // a script line without its line end
    int weight;
};

const WeightedKey KEYS[] = {
    {"key Left", 8},        {"key Right", 8},     {"key Up", 8},    {"key Down", 8},
    {"key Enter", 10},      {"key Esc", 5},       {"key Tab", 4},   {"key Space", 4},
    {"key Shift+Space", 2}, {"key Grey+", 3},     {"key Grey-", 3}, {"key Grey*", 2},
    {"key Home", 2},        {"key End", 2},       {"key PgUp", 2},  {"key PgDn", 2},
    {"key Ctrl+PgUp", 1},   {"key Ctrl+PgDn", 1}, {"key Ins", 1},   {"key Del", 1},
    {"key Backspace", 2},   {"key F1", 1},        {"key F10", 1},   {"type a", 2},
    {"type b", 1},          {"type .", 1},        {"type я", 1},    {"type 7", 1}};

// From the start screen: the File menu, then its last item, New.
const std::string FIRST_NEW = "key Enter Down Down Down Down Enter\n";
const std::set<std::string> GIVEN = {".pcx",    "a.pcx",   "b.pcx",     ".script",
                                     ".stdout", ".stderr", "events.log"};

constexpr int SEGMENT_KEYS = 1000;

// A 200 x 100 picture of colour bars as PCX files named by the empty name and by a
// and b, so that picture prompts find them.
void writePictures(const std::string& folder) {
    int driver = platform::gfx::EGA;
    int mode = platform::gfx::MODE_EGA_350;
    platform::gfx::open(&driver, &mode, "");
    for (int colour = 0; colour < 16; ++colour) {
        platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, colour);
        platform::gfx::bar(colour * 12, 0, colour * 12 + 11, 99);
    }
    std::vector<uint8_t> image(platform::gfx::imageSize(0, 0, 199, 99));
    platform::gfx::getImage(0, 0, 199, 99, image.data());
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    const std::vector<uint8_t> four = tools::demo::encodeFourPlanes(image.data(), palette);
    const std::vector<uint8_t> one = tools::demo::encodeOnePlane(image.data(), palette);
    platform::gfx::close();
    const std::string fourBytes(four.begin(), four.end());
    tests_support::writeFile(folder + "/.pcx", fourBytes);
    tests_support::writeFile(folder + "/a.pcx", fourBytes);
    tests_support::writeFile(folder + "/b.pcx", std::string(one.begin(), one.end()));
}

std::string randomKeys(std::mt19937& random, int count) {
    std::vector<int> weights;
    for (const WeightedKey& k : KEYS) weights.push_back(k.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::string script = FIRST_NEW;
    for (int i = 0; i < count; ++i) script += std::string(KEYS[pick(random)].script) + "\n";
    return script;
}

// Whether the file is a sound library: its directory, and every record walked.
bool soundLibrary(const std::string& name) {
    const int handle = platform::dos::open(name.c_str(), platform::dos::OPEN_READ);
    if (handle < 0) return false;
    library::TaskDirectory directory;
    bool sound = library::readDirectory(handle, &directory) == 0;
    std::vector<uint8_t> record;
    for (int k = 0; sound && k < directory.taskCount; ++k) {
        library::TaskLocation at;
        sound = library::locateTask(handle, directory, k, &at) == 0;
        record.resize(sound ? at.size : 0);
        sound =
            sound &&
            platform::dos::seek(handle, static_cast<int32_t>(at.offset),
                                platform::dos::SEEK_FROM_START) >= 0 &&
            platform::dos::read(handle, record.data(), at.size) == static_cast<int32_t>(at.size);
        library::RecordView view;
        sound = sound && library::viewRecord(record.data(), at.size, &view) == 0;
    }
    uint8_t formatWord[2] = {1, 1};
    sound = sound && platform::dos::seek(handle, 0, platform::dos::SEEK_FROM_START) == 0 &&
            platform::dos::read(handle, formatWord, 2) == 2 && formatWord[0] == 0 &&
            formatWord[1] == 0;
    platform::dos::close(handle);
    return sound;
}

// The figures of the "new free BYTES" lines, and the number of keys the editor read.
struct LogFigures {
    std::vector<unsigned long> freeAfterNew;
    int keysRead = 0;
};

LogFigures readLog(const std::string& log) {
    LogFigures figures;
    std::istringstream lines(log);
    std::string line;
    unsigned long bytes = 0;
    while (std::getline(lines, line)) {
        if (line.starts_with("key ")) ++figures.keysRead;
        if (std::sscanf(line.c_str(), "new free %lu", &bytes) == 1)
            figures.freeAfterNew.push_back(bytes);
    }
    return figures;
}

TEST(EditorMonkey, RandomKeysNeverBreakTheEditorOrItsLibraries) {
    const int keys = tests_reliability::count(20000, 100000);
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/quiz_lib.qzl", tests_runner::plainTasks(3));
    writePictures(folder);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    std::mt19937 random(20260901);
    int keysRead = 0;
    for (int segment = 0; keysRead < keys; ++segment) {
        const tests_support::Outcome run =
            tests_support::run({QUIZSMTH_PATH,
                                folder,
                                randomKeys(random, SEGMENT_KEYS),
                                {},
                                {{"QUIZ_LOG", folder + "/events.log"}, {"QUIZ_IDLE_LIMIT", "5"}}});
        EXPECT_TRUE(run.exitCode == 255 || run.exitCode == 124)
            << "segment " << segment << " exit " << run.exitCode << run.errors;
        EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
        const LogFigures figures = readLog(tests_support::readFile(folder + "/events.log"));
        ASSERT_FALSE(figures.freeAfterNew.empty()) << "segment " << segment;
        for (unsigned long bytes : figures.freeAfterNew)
            EXPECT_EQ(bytes, figures.freeAfterNew[0]) << "segment " << segment;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!GIVEN.contains(name) && !name.ends_with(library::LOCK_FILE_SUFFIX)) {
                EXPECT_TRUE(soundLibrary(name)) << name << " segment " << segment;
            }
        }
        keysRead += figures.keysRead;
        if (::testing::Test::HasFailure()) break;
    }
    RecordProperty("keys_read", keysRead);
    std::printf("monkey: %d keys read by the editor\n", keysRead);
}

}  // namespace
