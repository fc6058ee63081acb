/*
 * Copies each entry of the built demo directory into a folder from makeFolder, so a test can
 * change files there and leave the built ones alone.
 */
#include "tests/demo/classroom_copy.h"

#include <filesystem>

#include "tests/support/scenario.h"

namespace tests_demo {

std::string make(const std::string& name) {
    std::string folder = tests_support::makeFolder(name);
    for (const auto& entry : std::filesystem::directory_iterator(QUIZ_DEMO_DIR))
        std::filesystem::copy(entry.path(),
                              std::filesystem::path(folder) / entry.path().filename());
    return folder;
}

}  // namespace tests_demo
