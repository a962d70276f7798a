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
#include "online/accounts/AccountRecords.h"
#include "online/chat/ChatRecords.h"
#include "online/clubs/ClubRecords.h"
#include "online/leaderboard/LeaderboardRecords.h"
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
    using Texts = std::vector<std::string>;

    /// The most characters of a packed save or picture.
    static constexpr size_t MAX_STORED_TEXT = 65536;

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
    /// Makes sure of a valid session and a connected socket. A check asked for while one runs shares its outcome,
    /// except that a forced check never shares an unforced one's: it signs in anew once that one is over.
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

    /// The status is the write's, the text the reply to the preview, which is sent only after a good write.
    Task<SocialResult<std::string>> UploadCloudSave(std::string saveData, std::string previewData);
    Task<SocialResult<std::string>> DownloadCloudSave();
    Task<SocialStatusCode> UploadProfilePic(std::string profPicData);
    Task<SocialResult<std::string>> DownloadProfilePic(const std::string& nakamaId);

    // Accounts. A search that finds nobody succeeds.

    Task<SocialResult<api::Account>> AccountGet();
    Task<SocialResult<std::vector<SocialUserData>>> AccountGetMany(std::string payload);
    Task<SocialStatusCode> AccountUpdate(std::string username, std::string displayName, std::string avatarUrl);
    Task<SocialResult<std::vector<SocialUserData>>> AccountSearch(std::string username);
    Task<SocialResult<std::vector<SocialUserData>>> AccountFBSearch(std::string fbId);
    Task<SocialResult<std::vector<SocialUserData>>> AccountFBSearch(Texts fbIds);
    Task<SocialResult<std::string>> GetPlayerProfile(std::string payload);
    /// The data is the account that the identity leads to afterwards, whatever the status. The session stays as it
    /// is. Throws when the server does not answer.
    Task<SocialResult<std::optional<SocialUserData>>> LinkFacebookAccount(std::string userId, std::string token);
    Task<SocialStatusCode> UnlinkFacebookAccount(std::string payload);

    // Friends and notifications. Lists are the first page only.

    Task<SocialResult<std::vector<SocialUserData>>> FriendsList();
    /// Invites or accepts; or removes and unfollows.
    Task<SocialStatusCode> FriendsAdd(bool addFriend, Texts userIds, Texts usernames);
    Task<SocialStatusCode> FriendsBlock(Texts userIds, Texts usernames);
    Task<SocialStatusCode> StatusUpdate(std::string status);
    Task<SocialStatusCode> StatusFollow(Texts userIds);
    Task<SocialStatusCode> StatusUnfollow(Texts userIds);
    Task<SocialResult<api::NotificationList>> NotificationsGet(int count);
    Task<SocialStatusCode> NotificationsDelete(Texts msgIds);

    // Clubs. Lists are the first page only.

    Task<SocialResult<std::vector<GuildData>>> GuildList(std::string nameFilter);
    /// The club joined last. Being in none is an error.
    Task<SocialResult<GuildData>> GuildGetJoinedData(std::string userId);
    Task<SocialResult<std::vector<GuildMemberData>>> GuildGetJoinedMember(std::string guildId);
    Task<SocialResult<std::vector<GuildMemberData>>> GuildGetPendingMember(std::string guildId);
    /// Completes as GuildGetJoinedData does afterwards, so a request that is only filed may read as an error. Throws
    /// when the server does not answer.
    Task<SocialResult<GuildData>> GuildJoin(std::string guildId, std::string userId);
    /// Leaves every other club, and withdraws every request.
    Task<SocialStatusCode> GuildCleanUpJoin(std::string guildId);
    Task<SocialResult<GuildData>> GuildCreate(std::string payload);
    Task<SocialResult<GuildData>> GuildUpdate(std::string payload);
    Task<SocialStatusCode> GuildDisband(std::string guildId);
    /// An owner first hands the club to its first admin, and stays when that cannot be done.
    Task<SocialStatusCode> GuildLeave(std::string guildId, GuildRole role);
    Task<SocialStatusCode> GuildAcceptMembers(std::string guildId, Texts userIds);
    Task<SocialStatusCode> GuildKickMembers(std::string guildId, Texts userIds);
    /// One role up or down.
    Task<SocialStatusCode> GuildChangeRoleMembers(std::string guildId, Texts userIds, bool promotion);

    // Chat

    Task<SocialResult<api::Channel>> ChatJoinGlobal();
    Task<SocialResult<api::Channel>> ChatJoinGuild(std::string guildId);
    Task<SocialResult<api::Channel>> ChatJoinUser(std::string userId);
    Task<SocialStatusCode> ChatLeave(std::string channelId);
    Task<SocialStatusCode> ChatSend(std::string channelId, std::string message, ChatCode chatCode);
    /// Without a cursor, the newest page. Empty chat texts are left out.
    Task<SocialResult<ChatHistory>> ChatGetHistory(std::string channelId, int limit, std::string cursor);

    // Leaderboards and tournaments

    Task<SocialStatusCode> LeaderboardPost(std::string leaderboardId, int64_t score);
    Task<SocialResult<LeaderboardList>> LeaderboardGet(std::string leaderboardId, int limit, std::string cursor);
    Task<SocialResult<LeaderboardList>> LeaderboardGetFiltered(std::string leaderboardId, Texts userIds, int limit,
                                                               std::string cursor);
    Task<SocialResult<LeaderboardList>> LeaderboardGetAroundUser(std::string leaderboardId, int limit);
    Task<SocialResult<std::string>> TournamentJoin(std::string payload);
    Task<SocialResult<std::string>> TournamentPost(std::string payload);
    /// Looks among the latest hundred.
    Task<SocialResult<api::Tournament>> TournamentGetTournament(std::string tournamentId);
    /// Seconds since 1970; -1 on failure.
    Task<SocialResult<int64_t>> TournamentGetEndTime(std::string tournamentId, int minCategory, int maxCategory);
    Task<SocialResult<LeaderboardList>> TournamentGet(std::string tournamentId, int limit, std::string cursor);
    Task<SocialResult<LeaderboardList>> TournamentGetFiltered(std::string tournamentId, Texts userIds, int limit);
    Task<SocialResult<LeaderboardList>> TournamentGetAroundUser(std::string tournamentId, int limit);

    int listFriendLimit = 30;
    int guildLimit = 30;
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
    Task<SocialStatusCode> ForcedCheckAfter(Task<SocialStatusCode> running);
    Task<> Authenticate();
    Task<SocialStatusCode> ConnectSocket(bool shouldDisconnectFirst);
    void CreateSocket();
    void CleanUpSocket();

    void OnSocketReceivedStream(const api::StreamState& stream);
    void OnSocketReceivedMatchState(const api::MatchState& state);

    Task<SocialStatusCode> GuildLeave_(std::string guildId);
    Task<SocialResult<api::Channel>> ChatJoin_Internal(std::string roomName, api::ChannelType type);

    std::unique_ptr<ServerClient> client;
    std::optional<Session> session;
    std::string authToken;
    std::shared_ptr<RealtimeSocket> socket;
    std::optional<Task<SocialStatusCode>> sessionCheck;
    bool isSessionCheckForced = false;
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
