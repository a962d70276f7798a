/*
 * Tells sockets about each other: who is online with which status, and which sockets of one user
 * have joined that user's stream. All state sits on the connection (its status, the users it
 * follows, its stream flag), and the hub picks receivers by running filters over those fields.
 * Socket requests change the fields and push the matching event. AnnounceArrival and
 * AnnounceDeparture do the same when a connection comes or goes, and read the fields as they stand
 * at that moment.
 */
#include "localserver/features/Presence.h"

#include "localserver/features/Accounts.h"
#include "localserver/features/Friends.h"
#include "localserver/features/Notifications.h"

namespace gb::server {
namespace {

constexpr size_t STATUS_BYTES = 2048;

// The filter refers to the connection instead of copying it, so it must not be used after the
// connection is gone.
Hub::Filter FollowersOf(const Connection& followed) {
    return [&](const Connection& other) { return other.followedUsers.contains(followed.session.userId); };
}

Hub::Filter StreamOf(const Connection& member) {
    return [&](const Connection& other) { return other.inUserStream && other.session.userId == member.session.userId; };
}

std::string StreamId(const Connection& member) {
    return "user." + member.session.userId;
}

Json UpdateStatus(Call& call) {
    Connection& self = *call.connection;
    api::PresenceEvent event;
    // The old presence is taken before the status is overwritten, so followers get one event in
    // which the former presence leaves and the new one joins. A first status has nothing to leave.
    if (self.status) event.leaves = {self.Presence()};
    self.status = call.Text("status", STATUS_BYTES);
    event.joins = {self.Presence()};
    call.world.hub.Push(FollowersOf(self), "statusPresence", event);
    return {};
}

Json Follow(Call& call) {
    // Unknown and blocked users are dropped silently, and the set removes duplicates. The reply is
    // built from this set alone, so it covers the users named in this request and not those
    // followed earlier.
    std::set<std::string> ids;
    for (const std::string& id : call.Texts("userIds")) {
        if (UserExists(call.world, id) && !IsBlocked(call.world, call.userId, id)) ids.insert(id);
    }
    call.connection->followedUsers.insert(ids.begin(), ids.end());
    // A user without a status stays out of the reply though they may be connected; their followers
    // hear of them once they set one.
    const auto online = [&](const Connection& other) { return other.status && ids.contains(other.session.userId); };
    return {{"presences", call.world.hub.Presences(online)}};
}

Json Unfollow(Call& call) {
    for (const std::string& id : call.Texts("userIds")) call.connection->followedUsers.erase(id);
    return {};
}

/// Through the stream to the sockets that are in it, as a notification to the rest.
void WarnOtherSessions(World& world, const Connection& self) {
    const auto others = [&](bool inStream) -> Hub::Filter {
        return [&self, inStream](const Connection& other) {
            return other.session.userId == self.session.userId && other.session.sessionId != self.session.sessionId &&
                   other.inUserStream == inStream;
        };
    };
    // With no other session there is nobody to warn, and returning here keeps a needless
    // notification from being stored.
    if (world.hub.Presences(others(true)).empty() && world.hub.Presences(others(false)).empty()) return;

    const std::string& userId = self.session.userId;
    // Stored without Notify, which would push to all of the user's sockets, this one included, and
    // would not tell stream members from the rest.
    const api::Notification warning =
        StoreNotification(world, userId, Notice::MultipleSessions, userId, Json::object());
    // The stream carries its data as text, so the notification is wrapped in an object that is
    // then dumped into one string.
    const Json envelope = {
        {"id", warning.id}, {"senderId", userId}, {"messages", ""}, {"data", warning.content}, {"code", warning.code}};
    world.hub.Push(others(true), "streamState", api::StreamState{StreamId(self), DumpJson(envelope)});
    world.hub.Push(others(false), "notification", warning);
}

Json JoinUserStream(Call& call) {
    Connection& self = *call.connection;
    if (!self.inUserStream) {
        WarnOtherSessions(call.world, self);
        // Set before the push, because StreamOf selects by this flag: the joining socket thereby
        // matches the filter for its own join event. A repeated join skips the whole block and
        // warns nobody twice.
        self.inUserStream = true;
        call.world.hub.Push(StreamOf(self), "streamPresence", api::PresenceEvent{StreamId(self), {self.Presence()}});
    }
    return {{"shouldLeave", false}};
}

}  // namespace

void AnnounceArrival(World& world, const Connection& connection) {
    const std::string& userId = connection.session.userId;
    if (connection.status) {
        world.hub.Push(FollowersOf(connection), "statusPresence", api::PresenceEvent{"", {connection.Presence()}});
    }
    // Friends are told only for the user's first socket. The count is meant to include the new
    // connection, so 1 means the user was offline before and 2 means that a second device has
    // joined.
    if (world.hub.Presences(Hub::OfUser(userId)).size() > 1) return;
    for (const Row& row :
         world.db.All("SELECT other FROM friends WHERE user = ? AND relation = ?", userId, api::Relation::Friend)) {
        // Friends who are offline are passed over, so no stale "online" notification is stored for
        // them to find later.
        const bool online = !world.hub.Presences(Hub::OfUser(row.Text(0))).empty();
        if (online) NotifyFrom(world, row.Text(0), Notice::FriendLoggedIn, userId);
    }
}

// Needs the connection's status and stream flag as they were while it was open, since they decide
// which of the two groups hears that it left.
void AnnounceDeparture(World& world, const Connection& connection) {
    if (connection.status) {
        world.hub.Push(FollowersOf(connection), "statusPresence",
                       api::PresenceEvent{.leaves = {connection.Presence()}});
    }
    if (connection.inUserStream) {
        world.hub.Push(StreamOf(connection), "streamPresence",
                       api::PresenceEvent{.id = StreamId(connection), .leaves = {connection.Presence()}});
    }
}

void AddPresenceRoutes(Routes& routes) {
    routes.socket["status.update"] = UpdateStatus;
    routes.socket["status.follow"] = Follow;
    routes.socket["status.unfollow"] = Unfollow;
    routes.procedures["join_userstream"] = {Caller::Socket, JoinUserStream};
}

}  // namespace gb::server
