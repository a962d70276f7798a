/*
 * Runs the chat channels: joining, leaving, sending and reading history, plus the club events that
 * the server posts itself. A channel is only its id, whose prefix tells a room, a club or a direct
 * channel and so decides who has access. Messages live in the database, while membership lives in
 * each connection's `channels` and ends with the connection. Changes reach the other members as
 * events queued in the Hub.
 */
#include "localserver/features/Chat.h"

#include <algorithm>

#include "localserver/features/Accounts.h"
#include "localserver/features/Clubs.h"
#include "localserver/features/Friends.h"
#include "localserver/features/Notifications.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

constexpr size_t CHANNEL_ID_BYTES = 256;
constexpr size_t CONTENT_BYTES = 4096;
constexpr size_t MAX_CHANNELS = 256;
constexpr int LAST_PLAYER_CODE = 2;
const std::string ROOM = "room.";
const std::string CLUB = "club.";
const std::string DIRECT = "direct.";

// Sorting the two ids gives both users the same channel: "a" writing to "b" and "b" writing to "a"
// both get "direct.a.b".
std::string DirectChannel(const std::string& userId, const std::string& otherId) {
    return DIRECT + std::min(userId, otherId) + "." + std::max(userId, otherId);
}

std::string ClubOf(const std::string& channelId) {
    return channelId.starts_with(CLUB) ? channelId.substr(CLUB.size()) : "";
}

/// The other user of a direct channel; empty when it is not one of this user's.
std::string PartnerIn(const std::string& channelId, const std::string& userId) {
    if (!channelId.starts_with(DIRECT)) return {};
    const std::string pair = channelId.substr(DIRECT.size());
    // Tries each half as the partner and rebuilds the id. For "direct.a.b" and user "a", the half
    // "a" gives "direct.a.a", which differs, and "b" matches. For user "c" neither matches.
    for (const std::string& other : {pair.substr(0, pair.find('.')), pair.substr(pair.find('.') + 1)}) {
        if (DirectChannel(userId, other) == channelId) return other;
    }
    return {};
}

void RequireAccess(const Call& call, const std::string& channelId) {
    if (channelId.starts_with(ROOM)) return;
    if (channelId.starts_with(CLUB)) {
        RequireRole(call, ClubOf(channelId), api::ClubRole::Member);
        return;
    }
    // A foreign direct channel or an unknown prefix gives an empty partner. No user may have an
    // empty id, or this refusal would not work.
    const std::string partner = PartnerIn(channelId, call.userId);
    Require(UserExists(call.world, partner) && !IsBlocked(call.world, call.userId, partner), FORBIDDEN,
            "the channel is closed to this player");
}

Hub::Filter MembersOf(std::string channelId) {
    return [channelId = std::move(channelId)](const Connection& connection) {
        return connection.channels.contains(channelId);
    };
}

// The sender's name is stored with the message, so history shows the name used at the time, even
// after a change.
api::ChannelMessage StoreMessage(World& world, const std::string& channelId, const std::string& senderId, int code,
                                 const std::string& content) {
    const api::ChannelMessage message{.channelId = channelId,
                                      .messageId = RandomUuid(),
                                      .code = code,
                                      .senderId = senderId,
                                      .username = UsernameOf(world, senderId),
                                      .content = content,
                                      .createTime = TimeText(world.Seconds()),
                                      .clubId = ClubOf(channelId)};
    world.db.Run(
        "INSERT INTO messages (id, channel, sender, username, code, content, created) VALUES (?, ?, ?, ?, ?, ?, ?)",
        message.messageId, channelId, senderId, message.username, code, content, world.Seconds());
    return message;
}

void LeaveChannel(World& world, Connection& connection, const std::string& channelId) {
    // Leaving a channel that was not joined does nothing and tells nobody.
    if (connection.channels.erase(channelId) == 0) return;
    // The connection has already left the set, so the filter passes it over and only the remaining
    // members get the event.
    world.hub.Push(MembersOf(channelId), "channelPresence",
                   api::PresenceEvent{.id = channelId, .leaves = {connection.Presence()}});
}

std::string ChannelNamedBy(const Call& call) {
    const std::string target = call.Text("target");
    Require(!target.empty(), BAD_REQUEST, "the target is missing");
    switch (api::ChannelType(call.Number("channelType"))) {
        case api::ChannelType::Room: return ROOM + target;
        case api::ChannelType::Direct: return DirectChannel(call.userId, target);
        case api::ChannelType::Club: return CLUB + target;
    }
    // The number comes from the client and may match none of the enum's values; the switch then
    // falls through to here.
    throw Refusal(BAD_REQUEST, "there is no such type of channel");
}

Json Join(Call& call) {
    Connection& self = *call.connection;
    const std::string id = ChannelNamedBy(call);
    RequireAccess(call, id);
    // Taken before this connection is added, so a first join lists only those already there.
    api::Channel channel{id, call.world.hub.Presences(MembersOf(id))};
    // Joining again returns the list without a second event or chat request.
    if (self.channels.contains(id)) return channel;
    Require(self.channels.size() < MAX_CHANNELS, CONFLICT, "the player is in too many channels");

    const std::string partner = PartnerIn(id, call.userId);
    // A partner who has a connection in the channel sees the join itself; one who has not is
    // notified instead.
    if (!partner.empty() && std::ranges::count(channel.presences, partner, &api::Presence::userId) == 0) {
        NotifyFrom(call.world, partner, Notice::ChatRequest, call.userId);
    }
    // Comes after all that can refuse, because a refusal does not undo it, and before the push, so
    // that the joiner also gets the event.
    self.channels.insert(id);
    call.world.hub.Push(MembersOf(id), "channelPresence", api::PresenceEvent{id, {self.Presence()}});
    return channel;
}

Json Leave(Call& call) {
    LeaveChannel(call.world, *call.connection, call.Text("channelId", CHANNEL_ID_BYTES));
    return {};
}

/// One unreadable message would spoil its page of history for everybody, and the game believes the content's code.
int CheckedCode(const Call& call, const std::string& content) {
    // Borrows Call's accessors to check the fields inside the content. Only `world` and
    // `arguments` are set; the connection is null.
    Call fields{call.world};
    try {
        fields.arguments = ParseJson(content);
    } catch (const std::runtime_error& error) {
        throw Refusal(BAD_REQUEST, error.what());
    }
    Require(fields.arguments.is_object(), BAD_REQUEST, "the content is not a JSON object");
    for (const char* text : {"message", "username", "dateTime", "messageId", "senderId"})
        fields.Text(text, CONTENT_BYTES);
    // A missing code reads as 0 and a negative one is refused. Code 2 passes and 3 does not.
    const int code = fields.Number("code", 0);
    Require(code <= LAST_PLAYER_CODE, FORBIDDEN, "only the server posts club events");
    return code;
}

Json Send(Call& call) {
    const std::string id = call.Text("channelId", CHANNEL_ID_BYTES);
    Require(call.connection->channels.contains(id), FORBIDDEN, "join the channel first");
    // Access is checked again because it may have ended since the join, for instance through a
    // block.
    RequireAccess(call, id);
    const std::string content = call.Text("content", CONTENT_BYTES);
    // CheckedCode runs before StoreMessage is entered, so refused content is never stored.
    const api::ChannelMessage message = StoreMessage(call.world, id, call.userId, CheckedCode(call, content), content);
    call.world.hub.Push(MembersOf(id), "channelMessage", message);
    return {{"messageId", message.messageId}};
}

/// A cursor n asks for the messages before the n-th, and -n for those after it.
Json History(Call& call) {
    Database& db = call.world.db;
    const std::string id = call.Text("channelId", CHANNEL_ID_BYTES);
    RequireAccess(call, id);
    const int64_t cursor = call.Cursor();
    // Cursor 40 reads 39, 38 and so on downwards; -40 reads 41, 42 and so on upwards; 0 starts at
    // the newest. The inner order picks the rows nearest the cursor, and the outer one puts the
    // newest first in each case.
    const std::vector<Row> rows = db.All(
        "SELECT * FROM (SELECT id, code, sender, username, content, created, sequence FROM messages "
        "WHERE channel = ?1 AND sequence > -?2 AND (?2 <= 0 OR sequence < ?2) "
        "ORDER BY iif(?2 < 0, sequence, -sequence) LIMIT ?3) ORDER BY sequence DESC",
        id, cursor, call.Limit());

    api::ChannelMessageList list;
    for (const Row& row : rows) {
        list.messages.push_back({id, row.Text(0), row.Number<int>(1), row.Text(2), row.Text(3), row.Text(4),
                                 TimeText(row.Number(5)), ClubOf(id)});
    }
    if (rows.empty()) return list;
    // There is at least one row here, so min and max are numbers. On an empty channel they would
    // be NULL, which Number cannot read.
    const Row all = *db.First("SELECT min(sequence), max(sequence) FROM messages WHERE channel = ?", id);
    // In a channel with messages 1 to 50, a page of 40 down to 31 gives nextCursor "31" for older
    // messages and prevCursor "-40" for newer ones.
    if (rows.back().Number(6) > all.Number(0)) list.nextCursor = std::to_string(rows.back().Number(6));
    if (rows.front().Number(6) < all.Number(1)) list.prevCursor = std::to_string(-rows.front().Number(6));
    return list;
}

}  // namespace

void PostClubEvent(World& world, const std::string& clubId, const std::string& userId, ClubEvent event) {
    const std::string id = CLUB + clubId;
    const int code = static_cast<int>(event);
    // The user concerned hears of the event on all their connections, even those that have not
    // joined the channel.
    const auto hears = [&](const Connection& other) {
        return other.channels.contains(id) || other.session.userId == userId;
    };
    world.hub.Push(hears, "channelMessage",
                   StoreMessage(world, id, userId, code, DumpJson({{"message", ""}, {"code", code}})));
    if (event != ClubEvent::Left && event != ClubEvent::Kicked) return;
    // Runs after the push. Each of the user's connections leaves, and the remaining members are
    // told.
    for (Connection* connection : world.hub.connections) {
        if (connection->session.userId == userId) LeaveChannel(world, *connection, id);
    }
}

void DeleteClubChannel(World& world, const std::string& clubId) {
    // Messages do not reference the clubs table, so deleting a club does not remove them.
    world.db.Run("DELETE FROM messages WHERE channel = ?", CLUB + clubId);
}

void LeaveAllChannels(World& world, Connection& connection) {
    // Loops over a copy, because LeaveChannel erases from the connection's own set.
    for (const std::string& id : std::set(connection.channels)) LeaveChannel(world, connection, id);
}

void AddChatRoutes(Routes& routes) {
    // Join, Leave and Send use the call's connection, which is null over HTTP, so they must stay
    // socket routes. History does without it.
    routes.socket["chat.join"] = Join;
    routes.socket["chat.leave"] = Leave;
    routes.socket["chat.send"] = Send;
    routes.http["/v2/chat/history"] = History;
}

}  // namespace gb::server
