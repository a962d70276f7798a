#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "online/accounts/AccountRecords.h"
#include "online/chat/ChatRecords.h"
#include "online/clubs/ClubRecords.h"
#include "online/notifications/NotificationData.h"
#include "online/social/SocialStatusCode.h"

namespace gearbout_server {
class StorageData;
}

namespace gb {

class CloudSaveHandler;
class GameManager;
class GameSupport;
class LeaderboardHandler;
class Main;
class PvpManager;

/// The game's social layer over SocialManager; one .cpp a topic. It keeps what the server has told of the player's
/// friends, club and chats. Most operations report their outcome in an alert, and a failed one changes nothing.
class SocialHandler : public Tracked {
public:
    using Texts = std::vector<std::string>;

    SocialHandler();
    ~SocialHandler() override;

    void Init(Main& main);
    /// Signs in afresh. Without `forceCheck`, a client that is not connected stays so, and the outcome is an error.
    Task<SocialStatusCode> CheckAndInitializeSession(bool forceCheck);
    /// Completes at once: no screen of the game shows social data.
    Task<> PullSocialData();
    /// What PullSocialData is to do once a screen needs it: fetches the account, friends, world chat, club,
    /// notifications and tournament.
    Task<> RunSocialDataPull();

    std::string GetNakamaId() const;
    /// Also the credential that signs the player in: never log it.
    const std::string& GetTrackingId() const;
    bool IsInitialized() const;
    bool IsSocketValid() const;

    // Accounts and storage

    Task<std::optional<SocialUserData>> AccountGet();
    Task<> AccountUpdate(std::string username, std::string displayName, std::string avatarUrl);
    Task<> AccountSearch(std::string username);
    /// These two fail when what the server holds is unreadable.
    Task<std::optional<UserMetadata>> GetPlayerProfile(std::string userId);
    Task<std::optional<std::string>> DownloadProfilePic(std::string nakamaId);
    /// `data` is the bytes of a JPEG.
    Task<> UploadProfilePic(std::string data, std::string nakamaId);
    static std::optional<UserMetadata> GetUserMetadataFrom(const std::string& metadata) {
        return ReadUserMetadata(metadata);
    }
    /// Both give "" on failure.
    Task<std::string> SocketRPC(std::string rpcId, std::string payload);
    Task<std::string> ClientRPC(std::string rpcId, std::string payload);
    /// None when the listing fails.
    Task<std::optional<std::vector<gearbout_server::StorageData>>> StorageListObjects(std::string collection,
                                                                                      std::string owner, int limit);

    // Friends

    /// A failure drops the list, and unfollows everybody.
    Task<> FriendsList();
    Task<> FriendsAdd(bool addFriend, Texts userIds, Texts usernames);
    Task<> FriendsBlock(Texts userIds, Texts usernames);
    /// Those in `friends` who are not followed yet.
    void FollowFriends();
    bool IsFriend(const std::string& id) const;

    // Clubs

    /// Reads the player's club and its members. When it is a new one, moves to its chat and leaves all others.
    Task<> GuildGetJoinedData();
    /// Keeps the list unless the player is known to be in another club.
    Task<bool> GuildGetJoinedMember(std::string guildId);
    Task<> GuildGetPendingMember(std::string guildId);
    Task<> GuildSearch(std::string guildName);
    Task<> GuildCreate(std::string name, std::string desc, ClubType clubType, ClubRegion clubRegion, int memberLimit,
                       int minimumLevel, int iconCode);
    Task<> GuildUpdate(std::string groupId, std::string desc, ClubType clubType, ClubRegion clubRegion, int memberLimit,
                       int minimumLevel, int iconCode);
    Task<> GuildJoin(std::string guildId, std::string guildName);
    Task<> GuildLeave(std::string guildId);
    Task<> GuildDisband(std::string guildId);
    Task<> GuildAcceptMembers(std::string guildId, Texts userIds);
    Task<> GuildKickMembers(std::string guildId, Texts userIds);
    Task<> GuildChangeRoleMembers(std::string guildId, Texts userIds, bool promotion);
    bool IsGuildAdmin() const { return playerData && playerData->role <= GuildRole::Admin; }
    void SetGuild(GuildData guildData);
    /// Takes them out of `guildMembers`.
    void CleanUpMember(const Texts& userIds);
    /// Forgets the club.
    void ResetData();

    // Chat. Joining also reads the latest page.

    Task<> ChatJoinUser(std::string userId);
    Task<> ChatJoinGuild(std::string guildId);
    /// With `prev` the next older page, if there is one, goes behind the channel's messages; without, the newest page
    /// goes in front of them.
    Task<> ChatGetHistory(std::string channelId, int limit, bool prev);
    void ChatSend(const std::string& channelId, const std::string& message, ChatCode chatCode);
    ChannelMessagesWrapper& CreateChannelMessagesContainer(const std::string& channelId) {
        return channelMessages[channelId];
    }

    // What the server sends. The two callbacks refuse everything until the game is ready, and nothing after.

    bool OnNotificationReceived(NotificationData& notification);
    bool OnMessageReceived(const api::ChannelMessage& message);
    /// Handles the stored notifications that are new, without alerts.
    Task<bool> GetNotifications();
    Task<> DeleteNotifications(std::string id);

    std::unique_ptr<CloudSaveHandler> cloudSaveHandler;
    std::unique_ptr<LeaderboardHandler> leaderboardHandler;
    std::unique_ptr<PvpManager> pvpManager;

    std::optional<api::Account> player;
    std::optional<std::vector<SocialUserData>> friends;
    Texts followedFriendIds;
    std::vector<SocialUserData> searchedUsers;

    std::optional<GuildData> currentGuild;
    /// The player's own entry among its members.
    std::optional<GuildMemberData> playerData;
    std::vector<GuildMemberData> guildMembers;
    std::vector<GuildMemberData> guildPendingMembers;
    /// Of the last search.
    std::vector<GuildData> guilds;
    /// `currentGuild` has been replaced.
    bool isDirty = false;
    /// Another club has accepted the player, so the end of this membership is no kick.
    bool demoting = false;

    /// Channel ids; empty until joined.
    std::string globalChatId;
    std::string guildChatId;
    /// The direct channel's id, by the other user's.
    std::map<std::string, std::string> userChatDict;
    /// By channel id.
    std::map<std::string, ChannelMessagesWrapper> channelMessages;
    int chatLimit = 5;

    NotificationWrapper notifWrapper;
    /// An operation is waiting for the server.
    bool isLoading = false;
    bool retrievingSocialData = false;

private:
    /// Holds a flag of the handler's up while it lives, however its operation ends.
    class Raised {
    public:
        Raised(SocialHandler* owner, bool& flag) : owner(owner), flag(flag) { flag = true; }
        Raised(const Raised&) = delete;
        ~Raised() {
            if (owner) flag = false;
        }

    private:
        Handle<SocialHandler> owner;
        bool& flag;
    };

    static constexpr char NOTIFICATIONS_KEY[] = "nakamaNotifications";

    [[nodiscard]] Raised Loading() { return {this, isLoading}; }
    void Alert(const std::string& title, const FormatValue& message) const;
    bool IsGameReady() const;

    void UnfollowAllBut(const std::vector<SocialUserData>& kept);
    /// True when the player is among them.
    bool KeepMembers(std::vector<GuildMemberData> members);
    Task<> SettleInto(std::string guildId);
    Task<> ChatJoinGlobal();
    Task<> ChatLeaveGuild();

    void HandleNotification(NotificationData& notification, bool onlineNotif);
    /// Starts what it calls for, and gives its text. Throws when its content is unreadable.
    std::string ActOn(const NotificationData& notification);
    void SaveNotifications() const;
    void OnOwnClubEvent(ChatCode code, const std::string& clubId);
    bool IsInAnotherClubThan(const std::string& clubId) const { return currentGuild && currentGuild->id != clubId; }

    Handle<GameSupport> gameSupport;
    Handle<GameManager> gameManager;
};

}  // namespace gb
