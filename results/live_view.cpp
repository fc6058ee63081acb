/*
 * Runs the live view: reads its options, then loops until a signal, each pass looking at the
 * folders and building one page for the file, the server or both. liveMain refuses bad arguments
 * and a page file placed in a watched folder before watch starts looping. In a pass the file is
 * written first, and the server is started only once there is a page to serve. A failed output
 * ends the loop, while a read problem is only reported.
 */
#include "results/live_view.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "results/live_options.h"
#include "results/live_page.h"
#include "results/live_server.h"
#include "results/live_texts.h"
#include "results/output_file.h"

namespace results {

namespace {

constexpr int EXIT_NOT_DONE = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;
// The pause between two looks; the time a look takes comes on top of it.
constexpr int LOOK_EVERY_MS = 1000;
// Binds every interface, so it is no address to open in a browser; reachableAt replaces it.
constexpr const char* ANY_ADDRESS = "0.0.0.0";

// volatile sig_atomic_t because the signal handler writes it while the loop in watch reads it.
volatile std::sig_atomic_t endAsked = 0;

void askEnd(int) {
    endAsked = 1;
}

// Without these handlers SIGINT and SIGTERM would kill the process at once, and watch could not
// return 0.
void catchEnd() {
    struct sigaction action = {};
    action.sa_handler = askEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int refuse(Language language, const std::string& what) {
    std::fprintf(stderr, "quizres: %s\n%s", what.c_str(),
                 liveText(language, LiveSay::USAGE).c_str());
    return EXIT_BAD_ARGUMENTS;
}

// The page's file must not stand in a classroom folder, which the view never writes.
bool pageOutsideFolders(const LiveOptions& options) {
    if (options.html.empty()) return true;
    std::error_code error;
    // absolute comes first because a bare page.html has an empty parent path; in /tmp it becomes
    // /tmp/page.html, whose parent is /tmp.
    const auto folderOfPage = std::filesystem::weakly_canonical(
        std::filesystem::absolute(options.html).parent_path(), error);
    for (const std::string& folder : options.folders)
        if (std::filesystem::equivalent(folderOfPage, folder, error)) return false;
    return true;
}

struct Moment {
    time_t now;
    BlockDate today;
    std::string shownAt;
};

// One reading of the clock gives all three values, so the date and the time shown cannot disagree
// around midnight.
Moment momentNow() {
    const time_t now = time(nullptr);
    tm local = {};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    return {now, {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, text};
}

bool said(const std::string& path, LiveSay say, int error, Language language) {
    std::fprintf(stderr, "quizres: %s: %s (%s)\n", path.c_str(), liveText(language, say).c_str(),
                 std::strerror(error));
    return false;
}

// The addresses a phone reaches the page at: the one bound, or for 0.0.0.0 each IPv4
// address of this PC but the loopback.
std::vector<std::string> reachableAt(const std::string& address) {
    if (address != ANY_ADDRESS) return {address};
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
            if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
            char text[INET_ADDRSTRLEN];
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr &&
                std::string_view(text) != LOOPBACK_ADDRESS)
                found.emplace_back(text);
        }
        freeifaddrs(list);
    }
    // With no network, or when the interfaces cannot be listed, the loopback address still serves
    // a browser on this PC.
    return found.empty() ? std::vector<std::string>{LOOPBACK_ADDRESS} : found;
}

// The server, started once the first page is there; false when it cannot listen.
bool serving(const LiveOptions& options, const std::string& page, ServerHandle* server,
             Language language) {
    // True both when no server is wanted and when it already runs, so watch can call this on every
    // pass.
    if (options.address.empty() || *server) return true;
    std::string path;
    int port = 0;
    *server = startServer(options.address, options.port, &path, &port);
    if (!*server)
        return said(options.address + ":" + std::to_string(options.port), LiveSay::CANNOT_SERVE,
                    errno, language);
    // The page is set before the addresses are printed, so that one opened at once has a page to
    // show.
    servePage(**server, page);
    for (const std::string& address : reachableAt(options.address))
        std::printf("quizres: %s http://%s:%d%s\n", liveText(language, LiveSay::SERVING).c_str(),
                    address.c_str(), port, path.c_str());
    // stdout is fully buffered when it is a pipe or a file; the addresses would otherwise sit in
    // the buffer while the loop runs.
    std::fflush(stdout);
    return true;
}

int watch(const LiveOptions& options, Language language) {
    LiveWatch seen;
    ServerHandle server;
    const LiveProblem problem = [language](const std::string& path, int error) {
        std::fprintf(stderr, "quizres: %s: %s (%s)\n", path.c_str(),
                     sayText(language, Say::CANNOT_READ).c_str(), std::strerror(error));
    };
    while (endAsked == 0) {
        const Moment moment = momentNow();
        std::string page = livePage(
            lookAt(seen, options.folders, moment.now, moment.today, problem), moment.shownAt);
        if (!options.html.empty()) {
            const int error = writeOutputFile(options.html, page);
            if (error != 0) {
                std::fprintf(stderr, "quizres: %s: %s (%s)\n", options.html.c_str(),
                             sayText(language, Say::CANNOT_WRITE).c_str(), std::strerror(error));
                return EXIT_NOT_DONE;
            }
        }
        if (!serving(options, page, &server, language)) return EXIT_NOT_DONE;
        // Last use of the page in this pass, so it can be moved; the file and serving needed it
        // intact.
        if (server) servePage(*server, std::move(page));
        poll(nullptr, 0, LOOK_EVERY_MS);  // a signal ends the wait at once
    }
    return 0;
}

}  // namespace

int liveMain(int argc, char** argv, Language language) {
    LiveOptions options;
    std::string offending;
    switch (parseLiveOptions(argc, argv, &options, &offending)) {
        case LiveParsed::HELP:
            std::fputs(helpText(language).c_str(), stdout);
            return 0;
        case LiveParsed::UNKNOWN_OPTION:
            return refuse(language, sayText(language, Say::UNKNOWN_OPTION) + " " + offending);
        case LiveParsed::NEEDS_VALUE:
            return refuse(language, offending + ": " + sayText(language, Say::NEEDS_VALUE));
        case LiveParsed::BAD_ADDRESS:
            return refuse(language, offending + ": " + liveText(language, LiveSay::BAD_ADDRESS));
        case LiveParsed::NO_FOLDER:
            return refuse(language, liveText(language, LiveSay::NO_FOLDER));
        case LiveParsed::NEEDS_OUTPUT:
            return refuse(language, "--live: " + liveText(language, LiveSay::NEEDS_OUTPUT));
        case LiveParsed::RUN:
            break;
    }
    if (!pageOutsideFolders(options)) {
        std::fprintf(stderr, "quizres: %s: %s\n", options.html.c_str(),
                     liveText(language, LiveSay::OUTPUT_IN_FOLDER).c_str());
        return EXIT_BAD_ARGUMENTS;
    }
    catchEnd();
    return watch(options, language);
}

}  // namespace results
