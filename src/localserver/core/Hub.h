#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "protocol/ApiRecords.h"

namespace gb::server {

/// The far end of a socket.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

/// An open socket and all that it has joined. None of this outlives it.
struct Connection {
    Peer* peer = nullptr;
    api::SessionClaims session;
    /// None while the player does not appear online.
    std::optional<std::string> status;
    std::set<std::string> followedUsers;
    std::set<std::string> channels;
    bool inUserStream = false;
    std::string matchId;

    api::Presence Presence() const { return {session.userId, session.username, status.value_or("")}; }
};

/// The open sockets, and the events that wait for the running transaction to be stored.
class Hub {
public:
    using Filter = std::function<bool(const Connection&)>;

    static Filter OfUser(std::string userId);

    std::vector<api::Presence> Presences(const Filter& filter) const;
    void Push(const Filter& receivers, const char* event, Json data);

    void SendPushes();
    void DiscardPushes() { pushes.clear(); }

    std::vector<Connection*> connections;

private:
    std::vector<std::pair<Peer*, std::string>> pushes;
};

}  // namespace gb::server
