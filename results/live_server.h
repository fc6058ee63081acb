#pragma once
// The live view's page over HTTP for the teacher's phone: bound to the address given,
// it answers GET / with the page only when the query carries the access key (?key=),
// drawn at random each start; anything else gets no student data.
#include <memory>
#include <string>

namespace results {

struct LiveServer;

struct ServerEnd {
    void operator()(LiveServer* server) const;
};
using ServerHandle = std::unique_ptr<LiveServer, ServerEnd>;

// A server listening on address:port (port 0: any free one) in a thread of its own,
// or null when the address cannot be bound. *path gets the page's path with its key
// ("/?key=..."), *bound the port.
ServerHandle startServer(const std::string& address, int port, std::string* path, int* bound);
// The page the server gives from now on.
void servePage(LiveServer& server, std::string page);

}  // namespace results
