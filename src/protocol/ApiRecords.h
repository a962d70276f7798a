#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The records of the game server's interface, as docs/server-api.md describes them. Times that are text read
/// "2026-01-31T12:00:00Z"; an empty cursor means that there is no such page.
namespace gb::api {

/// What a session token says. Readable by its holder, and signed by the server.
struct SessionClaims {
    std::string sessionId;
    std::string userId;
    std::string username;
    /// Seconds since 1970.
    int64_t expiresAt = 0;
};

struct User {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string socialId;
    /// JSON text that only the server writes.
    std::string metadata;
    std::string createTime;
};

struct Account {
    User user;
    std::string trackingId;
};

enum class Relation { Friend, SentInvitation, ReceivedInvitation, Blocked };

struct Friend {
    User user;
    Relation state = Relation::Friend;
};

enum class ReadPermission { Server, Owner, Public };
enum class WritePermission { Server, Owner };

struct StorageId {
    std::string collection;
    std::string key;
    /// Empty for the server's own records.
    std::string userId;
};

/// A write takes the collection, key, value and permissions; the owner is always the session's user.
struct StorageObject {
    std::string collection;
    std::string key;
    /// The text of a JSON object.
    std::string value;
    ReadPermission permissionRead = ReadPermission::Owner;
    WritePermission permissionWrite = WritePermission::Owner;
    std::string userId;
    int64_t version = 0;
    std::string updateTime;
};

struct StorageList {
    std::vector<StorageObject> objects;
    std::string cursor;
};

struct Notification {
    std::string id;
    std::string senderId;
    int code = 0;
    std::string subject;
    /// JSON text, by code.
    std::string content;
    std::string createTime;
    bool persistent = true;
};

struct NotificationList {
    std::vector<Notification> notifications;
    std::string cursor;
};

enum class ClubRole { Owner, Admin, Member, Applicant };

struct Club {
    std::string id;
    std::string name;
    std::string description;
    std::string avatarUrl;
    std::string createTime;
    int memberLimit = 0;
    int memberCount = 0;
    /// The JSON text of a ClubMetadata.
    std::string metadata;
};

struct UserClub {
    Club club;
    ClubRole role = ClubRole::Member;
};

struct ClubUser {
    User user;
    ClubRole role = ClubRole::Member;
};

struct Presence {
    std::string userId;
    std::string username;
    std::string status;
};

/// Who came and went. `id` names the channel, stream or match; it is empty for a change of status.
struct PresenceEvent {
    std::string id;
    std::vector<Presence> joins;
    std::vector<Presence> leaves;
};

enum class ChannelType { Room = 1, Direct = 2, Club = 3 };

struct Channel {
    std::string id;
    /// Those who were there already.
    std::vector<Presence> presences;
};

/// A chat line (codes 0 to 2), or a club event (3 to 7), whose sender is the member that it is about.
struct ChannelMessage {
    std::string channelId;
    std::string messageId;
    int code = 0;
    std::string senderId;
    std::string username;
    std::string content;
    std::string createTime;
    std::string clubId;
};

/// Newest first. `nextCursor` leads to older messages, `prevCursor` to newer ones.
struct ChannelMessageList {
    std::vector<ChannelMessage> messages;
    std::string nextCursor;
    std::string prevCursor;
};

struct StreamState {
    std::string id;
    std::string state;
};

struct LeaderboardRecord {
    std::string ownerId;
    std::string username;
    int64_t rank = 0;
    int64_t score = 0;
    int64_t subscore = 0;
    std::string metadata;
};

struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> records;
    /// The records of the owners that were asked for, best first.
    std::vector<LeaderboardRecord> ownerRecords;
    std::string nextCursor;
    std::string prevCursor;
};

struct Tournament {
    std::string id;
    int category = 0;
    int size = 0;
    int maxSize = 0;
    /// Seconds since 1970.
    int64_t startActive = 0;
    int64_t endActive = 0;
};

struct TournamentList {
    std::vector<Tournament> tournaments;
    std::string cursor;
};

struct Match {
    std::string id;
    /// Those who were there already.
    std::vector<Presence> presences;
};

struct MatchState {
    std::string matchId;
    int opCode = 0;
    /// Bytes: a packet of serverapi.proto.
    std::string state;
    /// Empty when the server itself speaks.
    Presence sender;
};

}  // namespace gb::api
