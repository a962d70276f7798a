#pragma once

#include <functional>
#include <map>
#include <memory>

#include "debug/DebugSettings.h"
#include "debug/remote/DebugLink.h"
#include "engine/core/Handle.h"

namespace gb {

class LogHistory;

/// The game's end of the remote mirror: serves one client at a time, all on the main thread.
class DebugServer : public Tracked {
public:
    /// Takes a command's `data2`. Throws std::runtime_error only for a failure of its own.
    using Handler = std::function<void(const std::string&)>;

    /// Starts listening. Throws std::runtime_error when it cannot.
    void Init(LogHistory& inHistory, const DebugSettings& settings);
    /// Lets the next client in, and runs every command that has arrived, in order.
    void DoUpdate();
    /// Does nothing without a client.
    void SendMessage(DebugUIDataWrapperType type, std::string data);

    bool IsClientConnected() const { return connection && connection->IsOpen(); }
    /// 0 while it does not listen.
    int Port() const { return listener ? listener->Port() : 0; }

    std::vector<DebugUITabData> debugTabs;
    /// All that a client can reach.
    std::map<std::pair<DebugCommandType, std::string>, Handler> methods;

private:
    void HandleMessage(const std::string& message);
    void SendFullLog();

    LogHistory* history = nullptr;
    std::filesystem::path logFile;
    std::unique_ptr<DebugListener> listener;
    std::unique_ptr<DebugLink> connection;
};

}  // namespace gb
