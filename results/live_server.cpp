/*
 * Two threads meet here: the server's own, which answers requests, and the caller's, which
 * replaces the page through servePage. The page is the state they both touch while running, and
 * pageLock guards it. The key is set before the listening thread starts and does not change after,
 * so it is read without the lock.
 */
#include "results/live_server.h"

#include <httplib.h>
#include <signal.h>
#include <sys/random.h>

#include <mutex>
#include <thread>

namespace results {

struct LiveServer {
    httplib::Server http;
    std::thread thread;
    std::mutex pageLock;
    std::string page;
    std::string key;
};

namespace {

constexpr size_t KEY_BYTES = 12;
constexpr const char* REFUSAL =
    "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Класс сейчас</title>"
    "</head><body><p>Нужен ключ доступа: откройте адрес, который напечатал quizres --live.</p>"
    "</body></html>\n";

std::string randomKey() {
    unsigned char bytes[KEY_BYTES] = {};
    size_t got = 0;
    // getrandom may give fewer bytes than asked or be interrupted, so the loop goes on from what
    // it has. The 12 bytes become 24 hexadecimal digits.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += size_t(n);
    }
    static const char DIGITS[] = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) key += {DIGITS[b >> 4], DIGITS[b & 15]};
    return key;
}

void answer(LiveServer& server, const httplib::Request& request, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    if (request.get_param_value("key") != server.key) {
        response.status = 403;
        response.set_content(REFUSAL, "text/html; charset=utf-8");
        return;
    }
    // The lock is held while the page is copied into the response, so a reply never mixes two
    // pages.
    const std::lock_guard<std::mutex> hold(server.pageLock);
    response.set_content(server.page, "text/html; charset=utf-8");
}

}  // namespace

// The order matters: stop ends the listening, join waits until the thread is out, and only then
// may the object it uses be freed. After a failed bind no thread was started, hence the joinable
// test.
void ServerEnd::operator()(LiveServer* server) const {
    server->http.stop();
    if (server->thread.joinable()) server->thread.join();
    delete server;
}

ServerHandle startServer(const std::string& address, int port, std::string* path, int* bound) {
    ServerHandle server(new LiveServer);
    server->key = randomKey();
    // The lambdas keep this reference, which stays good when the handle is moved to the caller, as
    // the LiveServer itself does not move.
    LiveServer& s = *server;
    s.http.Get("/", [&s](const httplib::Request& request, httplib::Response& response) {
        answer(s, request, response);
    });
    *bound = port == 0 ? s.http.bind_to_any_port(address.c_str())
                       : (s.http.bind_to_port(address.c_str(), port) ? port : -1);
    // Binding is done before the thread starts, so a failure can still be returned to the caller.
    if (*bound <= 0) return nullptr;
    *path = "/?key=" + s.key;
    // Ctrl+C and SIGTERM go to the thread that looks at the folders, never to this one.
    sigset_t ends, before;
    sigemptyset(&ends);
    sigaddset(&ends, SIGINT);
    sigaddset(&ends, SIGTERM);
    // A thread inherits its creator's signal mask, so the block must come before the start; the
    // caller's mask is put back right after.
    pthread_sigmask(SIG_BLOCK, &ends, &before);
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return server;
}

void servePage(LiveServer& server, std::string page) {
    const std::lock_guard<std::mutex> hold(server.pageLock);
    server.page = std::move(page);
}

}  // namespace results
