#pragma once

#include <memory>

namespace gb::server {

class Gateway;
struct ServerOptions;

/// Serves HTTP and WebSocket on the two ports, from construction to destruction. Its thread is the only one that
/// calls the gateway.
class Listener {
public:
    Listener(const ServerOptions& options, Gateway& gateway);
    ~Listener();

    int Port() const;
    int ConsolePort() const;

    /// Has the thread run the gateway's due work, and waits for it.
    void RunDueWork();

private:
    struct Network;
    std::unique_ptr<Network> network;
};

}  // namespace gb::server
