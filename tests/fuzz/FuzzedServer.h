#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "localserver/Gateway.h"
#include "localserver/LocalServer.h"
#include "protocol/Base64.h"
#include "support/TemporaryFolder.h"

namespace gb {

/// The local server's gateway, with no network in front of it, for the fuzz targets that speak to it as clients do:
/// a folder of its own, the shipped seeds, a clock that moves only when told, and players signed in on sockets.
class FuzzedServer {
public:
    /// The far end of a socket; keeps what it is sent.
    struct Socket : server::Peer {
        void Send(std::string text) override { heard = std::move(text); }
        void Close() override { isClosed = true; }

        server::Connection connection{this};
        std::string heard;
        bool isClosed = false;
    };

    explicit FuzzedServer(int players) {
        Log::SetPrintLevel(LogLevel::Exception);
        gateway = std::make_unique<server::Gateway>(server::ServerOptions{
            .dataFolder = folder.Path(), .seedFolder = GEARBOUT_SOURCE_FOLDER "/content/Server", .clock = [this] {
                return milliseconds;
            }});
        for (int player = 0; player < players; ++player) {
            const server::WebReply session = Http("POST", "/v2/authenticate/device", SignInKey(),
                                                  DumpJson({{"id", "device-" + std::to_string(player)}}));
            tokens.push_back(ParseJson(session.body).at("token"));
            Socket& socket = sockets.emplace_back();
            if (gateway->Admit({"GET", "/v2/socket?status=true", Bearer(player), ""}, socket.connection)) {
                throw std::runtime_error("a player cannot open a socket");
            }
            gateway->Connected(socket.connection);
        }
    }

    server::Gateway& Gateway() { return *gateway; }
    Socket& Player(int player) { return sockets.at(player); }
    std::string Bearer(int player) const { return "Bearer " + tokens.at(player); }
    std::string SignInKey() const { return "Basic " + EncodeBase64(gateway->Settings().serverKey + ":"); }
    std::string ConsoleKey() const { return "Basic " + EncodeBase64(gateway->Settings().consoleAuth); }

    server::WebReply Http(std::string method, std::string target, std::string authorization, std::string body) {
        return gateway->Handle({std::move(method), std::move(target), std::move(authorization), std::move(body)});
    }
    /// What the socket answered.
    Json Say(int player, const Json& message) {
        Socket& socket = Player(player);
        gateway->Received(socket.connection, DumpJson(message));
        return ParseJson(socket.heard);
    }
    void Advance(int64_t seconds) { milliseconds += seconds * 1000; }

private:
    TemporaryFolder folder;
    int64_t milliseconds = 1'800'000'000'000;
    std::deque<Socket> sockets;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<std::string> tokens;
};

}  // namespace gb
