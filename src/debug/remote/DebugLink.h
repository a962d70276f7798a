#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/remote/Framing.h"

namespace gb {

/// One end of a debug connection. It never blocks and never logs, since the log itself travels over it.
class DebugLink {
public:
    /// Takes over a non-blocking socket.
    DebugLink(int socket, size_t longestMessage) : socket(socket), splitter(longestMessage) {}
    DebugLink(const DebugLink&) = delete;
    ~DebugLink();

    /// Starts connecting; a refusal shows as a link that closes. Throws std::runtime_error on an unknown host.
    static std::unique_ptr<DebugLink> Connect(const std::string& host, int port);

    void Send(std::string_view json);
    /// Writes what is waiting, and returns the messages that have arrived. Call it every frame.
    std::vector<std::string> Exchange();
    bool IsOpen() const { return isOpen; }

private:
    void Flush();
    void CloseUnlessBusy();

    int socket;
    MessageSplitter splitter;
    std::string unsent;
    bool isOpen = true;
};

/// A listening socket that lets in this machine and the peers it is given.
class DebugListener {
public:
    /// IPv4 addresses. Port 0 is any free one. Throws std::runtime_error when it cannot listen.
    DebugListener(const std::string& address, int port, std::vector<std::string> allowedPeers);
    DebugListener(const DebugListener&) = delete;
    ~DebugListener();

    /// Null when nobody is waiting.
    std::unique_ptr<DebugLink> Accept();
    int Port() const { return port; }

private:
    int socket = -1;
    int port;
    std::vector<std::string> allowedPeers;
};

}  // namespace gb
