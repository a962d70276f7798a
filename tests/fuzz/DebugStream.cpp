// What a game sends down the debug connection, as the remote console reads it: the bytes arrive on a loopback
// socket, are cut into messages and build the console's panel, inspectors and log.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "debug/client/DebugClient.h"

namespace {

/// The game's end, played by hand so that any bytes at all can be sent.
class Listener {
public:
    Listener() {
        gb::Log::SetPrintLevel(gb::LogLevel::Exception);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        const bool listening = bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                               listen(socket, 1) == 0 &&
                               getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (!listening) throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(socket); }

    /// Sends the bytes to a client that connects, and hangs up.
    void Serve(std::string_view bytes) const {
        const int peer = accept(socket, nullptr, nullptr);
        for (size_t sent = 0; peer >= 0 && sent < bytes.size();) {
            const ssize_t count = send(peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += count;
        }
        close(peer);
    }

    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Listener game;
    gb::DebugClient console;
    console.Connect("127.0.0.1", game.port);
    game.Serve({reinterpret_cast<const char*>(data), size});
    // The client reads a bounded amount each update; the hang-up ends it.
    for (int update = 0; console.IsConnected() && update < 1000; ++update) console.DoUpdate();
    if (console.IsConnected()) __builtin_trap();
    return 0;
}
