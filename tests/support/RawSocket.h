/*
 * Wraps one descriptor that comes from connecting, listening or accepting and is closed with its
 * object. Connect() and Listen() share a constructor, which takes the system call to apply to the
 * loopback address; that works because connect and bind have the same signature.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gb {

/// A blocking TCP socket on loopback, for playing a peer that misbehaves.
class RawSocket {
public:
    static RawSocket Connect(int port) { return RawSocket(port, connect); }
    static RawSocket Listen() { return RawSocket(0, bind); }

    // Without copies, and so without moves, each descriptor is closed once. The factories can
    // still return by value because the object is built in place.
    RawSocket(const RawSocket&) = delete;
    ~RawSocket() { close(descriptor); }

    RawSocket Accept() const { return RawSocket(accept(descriptor, nullptr, nullptr)); }

    // Listen() binds to port 0, so the number that the system chose has to be asked for.
    int Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    // MSG_NOSIGNAL keeps a peer that has hung up from killing the test with SIGPIPE.
    void Send(const std::string& bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Reads up to and including `end`, or else until the peer hangs up.
    std::string ReadUntil(const std::string& end = {}) const {
        std::string bytes;
        char next = 0;
        while ((end.empty() || !bytes.ends_with(end)) && recv(descriptor, &next, 1, 0) == 1) bytes += next;
        return bytes;
    }

private:
    explicit RawSocket(int descriptor) : descriptor(descriptor) {}

    RawSocket(int port, int (*attach)(int, const sockaddr*, socklen_t)) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (attach(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot open a loopback socket");
        }
        // Port 0 comes from Listen() only.
        if (port == 0) listen(descriptor, SOMAXCONN);
    }

    int descriptor;
};

}  // namespace gb
