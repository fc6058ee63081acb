// DOS names on host folders: drive letters, both separators, names matched ignoring
// case when the exact one is missing, CP866 names, and the device names.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "tests/support/scenario.h"

namespace {

class PathsTest : public testing::Test {
   protected:
    void SetUp() override {
        std::filesystem::create_directories(folder + "/quiz");
        std::filesystem::create_directories(folder + "/Data");
        tests_support::writeFile(folder + "/quiz/quiz_lib.qzl", "");
        tests_support::writeFile(folder + "/Data/Roster.TXT", "");
        setenv("QUIZ_DRIVE_C", folder.c_str(), 1);
        unsetenv("QUIZ_DRIVE_D");
    }
    void TearDown() override { unsetenv("QUIZ_DRIVE_C"); }
    std::string folder = tests_support::makeFolder("paths");
};

TEST_F(PathsTest, DosPathsFindTheHostFilesTheyName) {
    struct Case {
        std::string dosPath;
        std::string hostPath;
    };
    const Case cases[] = {
        {"C:\\QUIZ\\QUIZ_LIB.QZL", folder + "/quiz/quiz_lib.qzl"},
        {"c:/Quiz\\new.RES", folder + "/quiz/new.RES"},  // a new name stays as given
        {"C:DATA\\ROSTER.txt", folder + "/Data/Roster.TXT"},
        {folder + "/DATA/roster.txt", folder + "/Data/Roster.TXT"},
        {"D:\\students.nam", "students.nam"},  // an unmapped drive is the current folder
        {"quizer.res", "quizer.res"},
        {"C:\\\x8F\xE0\xA8\xAC\xA5\xE0.txt", folder + "/Пример.txt"},  // CP866 name
    };
    for (const Case& c : cases) {
        char host[PATH_MAX];
        ASSERT_TRUE(platform::dos::hostPath(c.dosPath.c_str(), host, sizeof host)) << c.dosPath;
        EXPECT_EQ(host, c.hostPath) << c.dosPath;
    }
}

TEST_F(PathsTest, APathTooLongForTheBufferFails) {
    char host[8];
    EXPECT_FALSE(platform::dos::hostPath("C:\\QUIZ\\QUIZ_LIB.QZL", host, sizeof host));
    EXPECT_STREQ(host, "");
}

// A path of length bytes naming o.res or oo.res here: "./" repeated, then between, then
// the name.
std::string pathOfLength(size_t length, const std::string& between = "") {
    std::string path;
    while (path.size() + 2 + between.size() + 5 <= length) path += "./";
    return path + between + std::string(length - path.size() - between.size() - 4, 'o') + ".res";
}

TEST(PathLimit, APathIsTakenWholeUpToTheLimit) {
    struct Case {
        std::string dosPath;
        bool mapped;
    };
    const Case cases[] = {
        {pathOfLength(platform::dos::PATH_LIMIT - 1), true},
        {pathOfLength(platform::dos::PATH_LIMIT), true},
        {pathOfLength(platform::dos::PATH_LIMIT + 1), false},
        // Its host path drops the empty name between the slashes and would fit.
        {pathOfLength(platform::dos::PATH_LIMIT + 1, "/"), false},
    };
    for (const Case& c : cases) {
        char host[PATH_MAX];
        EXPECT_EQ(platform::dos::hostPath(c.dosPath.c_str(), host, sizeof host), c.mapped)
            << c.dosPath.size();
        if (c.mapped) {
            EXPECT_EQ(host, c.dosPath);
        }
    }
}

TEST(DeviceNames, AnyCaseWithOrWithoutAColon) {
    struct Case {
        const char* name;
        platform::dos::DeviceKind kind;
    };
    const Case cases[] = {
        {"CON", platform::dos::DeviceKind::CONSOLE},
        {"con:", platform::dos::DeviceKind::CONSOLE},
        {"NUL", platform::dos::DeviceKind::NUL},
        {"Prn:", platform::dos::DeviceKind::PRINTER},
        {"lpt1", platform::dos::DeviceKind::PRINTER},
        {"LPT3:", platform::dos::DeviceKind::PRINTER},
        {"aux", platform::dos::DeviceKind::AUX},
        {"LPT4", platform::dos::DeviceKind::FILE},
        {"CONFIG", platform::dos::DeviceKind::FILE},
        {"quizer.res", platform::dos::DeviceKind::FILE},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::dos::deviceNamed(c.name), c.kind) << c.name;
}

}  // namespace
