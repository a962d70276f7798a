#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/config/Parameter.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/flow/Task.h"
#include "online/notifications/NotificationData.h"
#include "online/social/SocialStatusCode.h"
#include "protocol/ApiRecords.h"
#include "transport/Session.h"

namespace gearbout_server {
class PacketHeader;
class StorageData;
}  // namespace gearbout_server

namespace gb {

class RealtimeSocket;
class ServerClient;

/// The game's one client of the game server; one .cpp a topic. Unless it says otherwise, an operation never throws: it
/// makes up to three attempts, a second apart, and completes with a status. Everything here runs on the main thread,
/// to which the socket's events are posted.
class SocialManager : public Tracked {
public:
    /// The first two are offered an item again and again until they accept it by returning true.
    struct Callbacks {
        std::function<bool(const api::ChannelMessage&)> onMessageReceived;
        std::function<bool(NotificationData&)> onNotificationReceived;
        std::function<void(const api::PresenceEvent&)> onChannelPresence;
        std::function<void(const api::PresenceEvent&)> onStatusPresence;
        std::function<void(const api::PresenceEvent&)> onStreamPresence;
        std::function<void(const api::MatchState&)> onMatchState;
        std::function<void(const api::PresenceEvent&)> onMatchPresence;
    };

    SocialManager();
    ~SocialManager() override;

    // Connection

    void Init();
    /// Chooses the device id, signs in, opens the socket, and always answers.
    Task<> ConnectServer(std::string platformServiceId, std::function<void(bool)> onConnectFinished);
    /// Makes sure of a valid session and a connected socket. A check asked for while one runs shares its outcome.
    Task<SocialStatusCode> CheckAndInitializeSession(bool forceReauth);
    void OnApplicationQuit();

    std::string GetNakamaId() const { return session ? session->userId : ""; }
    /// Also the credential that signs the player in: never log it.
    const std::string& GetTrackingId() const { return deviceId; }
    bool IsInitialized() const { return initialized; }
    bool IsSocketValid() const { return socket != nullptr; }

    // Remote procedures

    /// Reconnects first when the socket is gone.
    Task<SocialResult<std::string>> SocketRPC(std::string rpcId, std::string payload);
    /// Over HTTP, by the HTTP key: needs no session.
    Task<SocialResult<std::string>> ClientRPC(std::string rpcId, std::string payload);
    /// One attempt. `payload` is the JSON form of a TrackingDataPayload.
    Task<SocialStatusCode> TrackKafka(std::string eventName, Json payload);

    // Events

    bool Finalize(Callbacks inCallbacks);
    /// Offers what the socket has brought to the callbacks. Called once a second.
    void Update();
    static NotificationData CreateNotificationDataFrom(const api::Notification& notification);

    // The realtime match

    /// Joins the match that the server finds, and completes with the ids of those in it already.
    Task<std::vector<std::string>> FindMatch();
    gearbout_server::PacketHeader MakePacketHeader();
    /// Sends nothing without a joined match.
    void SendMatchState(int opCode, std::string state);
    /// Fails with the send's error.
    Task<> SendMatchStateAsync(int opCode, std::string state);

    // Storage

    Task<SocialStatusCode> StorageWriteObject(std::string inCollection, std::string inKey, std::string inValue,
                                              int inPermissionRead);
    /// An object that is missing, or not the player's to read, is an error.
    Task<SocialResult<std::string>> StorageReadObject(std::string inCollection, std::string inKey,
                                                      std::string inUserId);
    /// The first page only.
    Task<SocialResult<std::vector<gearbout_server::StorageData>>> StorageListObjects(std::string collection,
                                                                                     std::string owner, int limit);

    std::string deviceId;
    std::optional<api::Match> currentMatch;
    /// The latest round trips of match packets, in milliseconds.
    std::deque<int64_t> pings;

private:
    static constexpr std::array<float, 2> RETRY_TIMES{1, 1};

    /// Makes the attempt, which returns a task, until it succeeds or the retries are used up; then throws its error.
    template <class Attempt>
    std::invoke_result_t<Attempt> Retry(Attempt attempt);
    /// Retry, with the outcome as a status or a SocialResult.
    template <class Attempt>
    auto Call(Attempt attempt);
    template <class T>
    Task<SocialResult<T>> Settle(Task<T> task);
    Task<SocialStatusCode> Settle(Task<> task);

    /// Each throws when there is none, which fails the attempt that asked.
    const Session& CurrentSession() const;
    RealtimeSocket& CurrentSocket() const;
    /// What every socket operation starts with.
    Task<> EnsureSocket();

    Task<SocialStatusCode> CheckSession(bool forceReauth);
    Task<> Authenticate();
    Task<SocialStatusCode> ConnectSocket(bool shouldDisconnectFirst);
    void CreateSocket();
    void CleanUpSocket();

    void OnSocketReceivedStream(const api::StreamState& stream);
    void OnSocketReceivedMatchState(const api::MatchState& state);

    std::unique_ptr<ServerClient> client;
    std::optional<Session> session;
    std::string authToken;
    std::shared_ptr<RealtimeSocket> socket;
    std::optional<Task<SocialStatusCode>> sessionCheck;
    bool initialized = false;

    Callbacks callbacks;
    std::vector<NotificationData> pendingNotifications;
    std::vector<api::ChannelMessage> pendingMessages;
    std::vector<Action> matchActions;

    int networkSequence = 0;
    /// When each of the latest packets was stamped, by its sequence number.
    std::array<int64_t, Parameter::NETWORK_BUFFER_SIZE> networkRollingBuffer{};
};

template <class Attempt>
std::invoke_result_t<Attempt> SocialManager::Retry(Attempt attempt) {
    for (const float seconds : RETRY_TIMES) {
        try {
            co_return co_await attempt();
        } catch (const std::exception& error) {
            Log::Info("A server call failed and will be tried again: {}", error.what());
        }
        co_await UnscaledSeconds(seconds);
    }
    co_return co_await attempt();
}

template <class Attempt>
auto SocialManager::Call(Attempt attempt) {
    return Settle(Retry(std::move(attempt)));
}

template <class T>
Task<SocialResult<T>> SocialManager::Settle(Task<T> task) {
    try {
        co_return {SocialStatusCode::Success, co_await task};
    } catch (const std::exception& error) {
        Log::Warning("A server call failed: {}", error.what());
        co_return {};
    }
}

}  // namespace gb
