/*
 * Puts a fixed command line, then the caller's arguments, before runCommand, whose outcome goes
 * back unchanged.
 */
#include "tests/support/browser.h"

#include <unistd.h>

namespace tests_support {

Outcome chromium(const std::string& folder, std::vector<std::string> args) {
    // A page that hangs is ended by timeout after 120 seconds, and the exit code is then 124.
    std::vector<std::string> command = {"timeout",
                                        "120",
                                        "chromium",
                                        "--headless",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--user-data-dir=" + folder + "/chromium-profile"};
    if (geteuid() == 0) command.push_back("--no-sandbox");
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(folder, command);
}

}  // namespace tests_support
