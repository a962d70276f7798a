#pragma once

#include <functional>
#include <optional>
#include <string>

#include "localserver/core/Routes.h"
#include "localserver/core/WebRequest.h"
#include "localserver/core/World.h"

namespace gb::server {

struct ServerOptions;

/// Where the network meets the features: checks who calls, finds the handler, and runs it as one transaction
/// whose pushed messages leave only after it has been stored. Only the constructor throws.
class Gateway {
public:
    explicit Gateway(const ServerOptions& options);

    const ServerSettings& Settings() const { return world.settings; }

    WebReply Handle(const WebRequest& request);
    WebReply HandleConsole(const WebRequest& request);

    /// Fills in who asks for a socket, or returns the refusal.
    std::optional<WebReply> Admit(const WebRequest& request, Connection& connection);
    /// The connection must live until Disconnected.
    void Connected(Connection& connection);
    void Received(Connection& connection, const std::string& text);
    void Disconnected(Connection& connection);

    void RunDueWork();

private:
    std::optional<Refusal> Transact(const std::function<void()>& work);
    WebReply Answer(const std::function<std::string()>& work);
    std::string Route(const WebRequest& request);
    std::string HttpProcedure(const WebRequest& request, const std::string& id);
    std::string RunProcedure(const std::string& id, const std::string& payload, const std::string& userId,
                             Connection* connection);
    api::SessionClaims RequireSession(const WebRequest& request);

    std::function<int64_t()> clock;
    World world;
    Routes routes;
    int64_t lastDueSecond = 0;
};

}  // namespace gb::server
