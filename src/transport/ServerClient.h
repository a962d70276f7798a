#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/flow/Task.h"
#include "protocol/ApiRecords.h"
#include "transport/Http.h"
#include "transport/NetworkError.h"
#include "transport/ServerAddress.h"
#include "transport/Session.h"

namespace gb {

/// The game server's HTTP interface, for the main thread. A call makes one attempt and never blocks. Its task
/// fails with ServerError when the server refuses, and with NetworkError when no readable answer comes.
/// Arguments are copied before a call returns, and a call in flight does not need the client to live on.
class ServerClient {
public:
    using Texts = std::vector<std::string>;

    ServerClient(ServerAddress address, std::string serverKey,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));

    const ServerAddress& Address() const { return address; }

    /// Both create the account when there is none.
    Task<Session> AuthenticateDevice(const std::string& deviceId) const;
    Task<Session> AuthenticateSocial(const std::string& accessToken, bool importFriends) const;
    /// Refused with status 409 when the identity belongs to another account.
    Task<void> LinkSocial(const Session& session, const std::string& accessToken, bool importFriends) const;

    /// Calls a remote procedure as nobody, by the HTTP key. Completes with the reply's payload.
    Task<std::string> Rpc(const std::string& httpKey, const std::string& id, const std::string& payload) const;

    Task<api::Account> GetAccount(const Session& session) const;
    /// An empty value leaves its field as it is.
    Task<void> UpdateAccount(const Session& session, const std::string& username, const std::string& displayName,
                             const std::string& avatarUrl) const;
    Task<std::vector<api::User>> GetUsers(const Session& session, const Texts& ids, const Texts& usernames,
                                          const Texts& socialIds) const;

    Task<void> WriteStorageObjects(const Session& session, const std::vector<api::StorageObject>& objects) const;
    /// Objects that do not exist, or that the player may not read, are left out.
    Task<std::vector<api::StorageObject>> ReadStorageObjects(const Session& session,
                                                             const std::vector<api::StorageId>& ids) const;
    /// An empty owner lists the server's own public records.
    Task<api::StorageList> ListStorageObjects(const Session& session, const std::string& collection,
                                              const std::string& owner, int limit,
                                              const std::string& cursor = {}) const;

    Task<std::vector<api::Friend>> ListFriends(const Session& session, int limit) const;
    /// Invites, or accepts an invitation.
    Task<void> AddFriends(const Session& session, const Texts& ids, const Texts& usernames) const;
    Task<void> DeleteFriends(const Session& session, const Texts& ids, const Texts& usernames) const;
    Task<void> BlockFriends(const Session& session, const Texts& ids, const Texts& usernames) const;

    Task<api::NotificationList> ListNotifications(const Session& session, int limit,
                                                  const std::string& cursor = {}) const;
    Task<void> DeleteNotifications(const Session& session, const Texts& ids) const;

    /// "%" in the filter stands for any text; an empty filter matches every club.
    Task<std::vector<api::Club>> ListClubs(const Session& session, const std::string& nameFilter, int limit) const;
    /// The club joined last comes first, and requests to join come after all memberships.
    Task<std::vector<api::UserClub>> ListUserClubs(const Session& session, const std::string& userId, int limit) const;
    Task<std::vector<api::ClubUser>> ListClubUsers(const Session& session, const std::string& clubId,
                                                   std::optional<api::ClubRole> role, int limit) const;
    /// Enters an open club; files a request with any other.
    Task<void> JoinClub(const Session& session, const std::string& clubId) const;
    Task<void> LeaveClub(const Session& session, const std::string& clubId) const;
    Task<void> DeleteClub(const Session& session, const std::string& clubId) const;
    Task<void> AcceptClubUsers(const Session& session, const std::string& clubId, const Texts& userIds) const;
    Task<void> KickClubUsers(const Session& session, const std::string& clubId, const Texts& userIds) const;
    Task<void> PromoteClubUsers(const Session& session, const std::string& clubId, const Texts& userIds) const;
    Task<void> DemoteClubUsers(const Session& session, const std::string& clubId, const Texts& userIds) const;

    /// Without a cursor, the newest page.
    Task<api::ChannelMessageList> ListChannelMessages(const Session& session, const std::string& channelId, int limit,
                                                      const std::string& cursor = {}) const;

    Task<void> WriteLeaderboardRecord(const Session& session, const std::string& leaderboardId, int64_t score,
                                      int64_t subscore = 0) const;
    /// A tournament's records are listed by these two as well, under the tournament's id.
    Task<api::LeaderboardRecordList> ListLeaderboardRecords(const Session& session, const std::string& leaderboardId,
                                                            const Texts& ownerIds, int limit,
                                                            const std::string& cursor = {}) const;
    Task<api::LeaderboardRecordList> ListLeaderboardRecordsAround(const Session& session,
                                                                  const std::string& leaderboardId,
                                                                  const std::string& ownerId, int limit) const;
    /// Running and finished ones, the latest to end first.
    Task<api::TournamentList> ListTournaments(const Session& session, int minCategory, int maxCategory, int limit,
                                              const std::string& cursor = {}) const;

private:
    HttpRequest Request(const std::string& path, std::string body) const;
    HttpRequest Request(const Session& session, const std::string& path, const Json& arguments) const;
    Task<Session> Authenticate(const std::string& path, const Json& arguments) const;

    ServerAddress address;
    std::string serverKey;
    std::chrono::milliseconds timeout;
};

}  // namespace gb
