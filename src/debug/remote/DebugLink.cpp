/*
 * Carries framed messages over TCP sockets that do not block. Send appends to a queue and writes
 * what the system takes at once; Exchange writes more of it, then reads and splits what has
 * arrived, so it has to be called regularly. A failed read or write only turns isOpen false, and
 * the descriptor is closed when the link is destroyed. Setup problems, such as an unknown host or
 * a port in use, are thrown instead.
 */
#include "debug/remote/DebugLink.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gb {
namespace {

// The limit depends on who reads: Accept gives its links 65,536 bytes for a command, while Connect
// allows the larger report.
constexpr size_t LONGEST_COMMAND = 64 << 10;
/// Also the most that may wait for a peer that has stopped reading.
constexpr size_t LONGEST_REPORT = 64 << 20;
/// A flood of input must not hold up the frame.
constexpr int READS_PER_EXCHANGE = 256;
constexpr int SOCKET_FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;

}  // namespace

DebugLink::~DebugLink() {
    close(socket);
}

std::unique_ptr<DebugLink> DebugLink::Connect(const std::string& host, int port) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw std::runtime_error("There is no host \"" + host + "\".");
    }
    auto link = std::make_unique<DebugLink>(::socket(AF_INET, SOCK_STREAM | SOCKET_FLAGS, 0), LONGEST_REPORT);
    link->isOpen = connect(link->socket, found->ai_addr, found->ai_addrlen) == 0 || errno == EINPROGRESS;
    freeaddrinfo(found);
    return link;
}

void DebugLink::Send(std::string_view json) {
    if (!isOpen) return;
    unsent += FrameMessage(json);
    Flush();
    // Checked after flushing, so that only what the system would not take counts.
    if (unsent.size() > LONGEST_REPORT) isOpen = false;
}

std::vector<std::string> DebugLink::Exchange() {
    Flush();
    std::vector<std::string> messages;
    // At most 256 reads of 4,096 bytes, 1 MiB, per call; the rest waits in the system's buffer for
    // the next one.
    for (int reads = 0; isOpen && reads < READS_PER_EXCHANGE; ++reads) {
        char buffer[4096];
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count == 0) isOpen = false;
        if (count < 0) CloseUnlessBusy();
        if (count <= 0) break;
        try {
            for (auto& message : splitter.Feed({buffer, static_cast<size_t>(count)})) {
                messages.push_back(std::move(message));
            }
        } catch (const std::runtime_error&) {
            isOpen = false;
        }
    }
    return messages;
}

void DebugLink::Flush() {
    if (!isOpen || unsent.empty()) return;
    // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE, which by default ends
    // the process. A partial write keeps the rest in order: if 4,000 of 10,000 bytes are taken,
    // 6,000 stay.
    const ssize_t count = send(socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (count < 0) return CloseUnlessBusy();
    unsent.erase(0, count);
}

// Reads errno, so it must directly follow the call that failed.
void DebugLink::CloseUnlessBusy() {
    if (errno != EAGAIN && errno != EINTR) isOpen = false;
}

DebugListener::DebugListener(const std::string& address, int wantedPort, std::vector<std::string> peers)
    : port(wantedPort), allowedPeers(std::move(peers)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1) {
        throw std::runtime_error("\"" + address + "\" is not an IPv4 address");
    }

    socket = ::socket(AF_INET, SOCK_STREAM | SOCKET_FLAGS, 0);
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socklen_t size = sizeof local;
    auto* name = reinterpret_cast<sockaddr*>(&local);
    // The destructor does not run when the constructor throws, so the socket is closed here, and
    // only after errno is read, because close may change it.
    if (bind(socket, name, size) != 0 || listen(socket, 4) != 0 || getsockname(socket, name, &size) != 0) {
        const std::string reason = std::strerror(errno);
        close(socket);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
    }
    // getsockname has filled in the real port, which matters when 0 was asked for.
    port = ntohs(local.sin_port);
}

DebugListener::~DebugListener() {
    close(socket);
}

std::unique_ptr<DebugLink> DebugListener::Accept() {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int accepted = accept4(socket, reinterpret_cast<sockaddr*>(&peer), &size, SOCKET_FLAGS);
    if (accepted < 0) return nullptr;

    // The link owns the socket before the address is checked, so turning a peer away also closes
    // it.
    auto link = std::make_unique<DebugLink>(accepted, LONGEST_COMMAND);
    char text[INET_ADDRSTRLEN] = {};
    const std::string address = inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    if (!address.starts_with("127.") && std::ranges::count(allowedPeers, address) == 0) return nullptr;
    return link;
}

}  // namespace gb
