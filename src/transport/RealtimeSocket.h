#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/flow/Task.h"
#include "protocol/ApiRecords.h"
#include "transport/NetworkError.h"
#include "transport/ServerAddress.h"
#include "transport/Session.h"

namespace gb {

class SocketLine;

/// All of these run on the socket thread, in the order of arrival. Any may be left empty.
struct SocketHandlers {
    std::function<void()> connected;
    /// Once for each connection that was made, whoever ended it, and before the task of Close completes.
    std::function<void()> closed;
    std::function<void(const std::string& message)> error;
    std::function<void(const api::StreamState&)> streamState;
    std::function<void(const api::Notification&)> notification;
    std::function<void(const api::ChannelMessage&)> channelMessage;
    std::function<void(const api::PresenceEvent&)> channelPresence;
    std::function<void(const api::PresenceEvent&)> statusPresence;
    std::function<void(const api::PresenceEvent&)> streamPresence;
    std::function<void(const api::PresenceEvent&)> matchPresence;
    std::function<void(const api::MatchState&)> matchState;
};

struct SocketTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    /// A quiet server is pinged after this long, and given as long again to answer.
    std::chrono::milliseconds keepAlive = std::chrono::seconds(15);
    /// From a call to its answer.
    std::chrono::milliseconds send = std::chrono::seconds(10);
};

/// The realtime connection to the game server. It never reconnects by itself, but may be connected again once
/// closed. Calls are made on the main thread, never block, and fail like those of ServerClient.
class RealtimeSocket {
public:
    explicit RealtimeSocket(ServerAddress address, SocketTimeouts timeouts = {});
    RealtimeSocket(const RealtimeSocket&) = delete;
    RealtimeSocket& operator=(const RealtimeSocket&) = delete;
    /// Removes the handlers and closes, without waiting. Safe on any thread, also inside a handler.
    ~RealtimeSocket();

    /// Replaces all handlers; `{}` removes them. Safe on any thread. It does not wait for one that is running.
    void SetHandlers(SocketHandlers handlers);

    /// Returns once no handler that was running still is. Call it on the main thread, holding no lock that a
    /// handler takes, between removing handlers and destroying what they refer to.
    static void WaitForHandlers();

    /// Succeeds at once when connected already, and joins an attempt in progress.
    Task<void> Connect(const Session& session, bool appearOnline = false);
    /// Never fails. Calls that still wait for their answer do.
    Task<void> Close();
    bool IsConnected() const;

    /// Completes with the reply's payload.
    Task<std::string> Rpc(const std::string& id, const std::string& payload);

    /// `target` is a room's name, the other user's id or a club's id.
    Task<api::Channel> JoinChat(const std::string& target, api::ChannelType type);
    Task<void> LeaveChat(const std::string& channelId);
    /// `content` is the JSON text of a chat message. The sender gets the message back like everybody else.
    Task<void> WriteChatMessage(const std::string& channelId, const std::string& content);

    Task<void> UpdateStatus(const std::string& status);
    /// Completes with those of them who are online.
    Task<std::vector<api::Presence>> FollowUsers(const std::vector<std::string>& userIds);
    Task<void> UnfollowUsers(const std::vector<std::string>& userIds);

    /// A presence event that lists every player, the newcomer included, follows.
    Task<api::Match> JoinMatch(const std::string& matchId);
    /// Completes when the server has taken the packet. Refused once the match is over.
    Task<void> SendMatchState(const std::string& matchId, int opCode, const std::string& bytes);

private:
    Task<std::string> Call(const char* type, Json arguments);

    std::unique_ptr<SocketLine> line;
};

}  // namespace gb
