#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "transport/RealtimeSocket.h"

namespace gb {

/// The part of RealtimeSocket that lives on the socket thread, which all sockets of the process share: connecting,
/// closing, and pairing calls with their answers. Its functions may be called from any thread, and do not wait.
class SocketLine {
public:
    /// Hears of each event by its name, on the socket thread: the server's, and "connected", "closed" and "error".
    using Listener = std::function<void(const std::string& event, const Json& data)>;

    SocketLine(ServerAddress address, SocketTimeouts timeouts);
    ~SocketLine();

    void SetListener(Listener listener);
    bool IsConnected() const;

    void Connect(std::string token, bool appearOnline, TaskSource<void> done);
    void Close(TaskSource<void> done);
    /// Answers with the JSON text of the result.
    void Call(Json message, TaskSource<std::string> answer);

    /// Waits until the thread has done all that it was given before.
    static void WaitForThread();

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace gb
