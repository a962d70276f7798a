/*
 * Answers HTTP requests from a map of prepared replies, one connection after another on a thread
 * of its own. The constructor listens before it starts the thread, so Url() is usable at once.
 * Serve() may be called while downloads run, since it shares a lock with Answer().
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace gb {

/// A real HTTP server on loopback for downloads to fetch from. What it has not been given is a 404.
class FileServer {
public:
    FileServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The port stays 0, so the system picks a free one, and getsockname() writes it back into
        // the address for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, length) || listen(listener, 64) || getsockname(listener, generic, &length)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        thread = std::thread([this] {
            // Closing the peer after the reply ends the transfer, also when bytes were withheld.
            for (int peer; (peer = accept(listener, nullptr, nullptr)) >= 0; close(peer)) Answer(peer);
        });
    }

    ~FileServer() {
        // Wakes the thread out of accept(), whose failure ends its loop. The descriptor is closed
        // only after the join, while nobody uses it any more.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    /// Ends with a slash.
    const std::string& Url() const { return url; }

    /// With `withheld`, it promises that many bytes more than it sends.
    void Serve(const std::string& path, const std::string& body, size_t withheld = 0) {
        const std::scoped_lock lock(mutex);
        // A body of 5 bytes with 3 withheld announces a length of 8.
        replies["/" + path] =
            fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size() + withheld, body);
    }

private:
    void Answer(int peer) {
        std::string request;
        for (char c; !request.ends_with("\r\n\r\n") && read(peer, &c, 1) == 1;) request += c;
        // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
        const size_t start = request.find(' ') + 1;
        const std::scoped_lock lock(mutex);
        const auto found = replies.find(request.substr(start, request.find(' ', start) - start));
        const std::string reply = found != replies.end() ? found->second : "HTTP/1.0 404 Not Found\r\n\r\n";
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int listener;
    std::string url;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::thread thread;
};

}  // namespace gb
