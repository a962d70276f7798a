/*
 * Keeps friendships, invitations and blocks between players. A row tells how one user stands to
 * another, so a friendship or an invitation takes two rows, one for each side, while a block needs
 * only the blocker's. Add, Delete and Block get their users from OtherUsers and change the rows
 * through Relate and Unrelate. A block on either side stops both Add and ImportFriends.
 */
#include "localserver/features/Friends.h"

#include <algorithm>

#include "localserver/features/Accounts.h"
#include "localserver/features/Notifications.h"

namespace gb::server {
namespace {

using api::Relation;

std::optional<Relation> RelationOf(World& world, const std::string& userId, const std::string& otherId) {
    const auto row = world.db.First("SELECT relation FROM friends WHERE user = ? AND other = ?", userId, otherId);
    return row ? std::optional(row->Number<Relation>(0)) : std::nullopt;
}

// An existing row is updated in place and keeps its rowid, by which List orders players of the
// same relation.
void Relate(World& world, const std::string& userId, const std::string& otherId, Relation relation) {
    world.db.Run("INSERT INTO friends VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET relation = ?3", userId, otherId,
                 relation);
}

void Befriend(World& world, const std::string& userId, const std::string& otherId) {
    Relate(world, userId, otherId, Relation::Friend);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the same relation, held by the other user
    Relate(world, otherId, userId, Relation::Friend);
}

/// Ends the relation on both sides, but for a block by the other: only they can lift that.
void Unrelate(World& world, const std::string& userId, const std::string& otherId) {
    world.db.Run(
        "DELETE FROM friends WHERE (user = ?1 AND other = ?2) OR (user = ?2 AND other = ?1 AND relation != ?3)", userId,
        otherId, Relation::Blocked);
}

// Checks the whole list before a handler changes anything, so a request that names the caller
// among others has no effect at all.
std::vector<std::string> OtherUsers(const Call& call) {
    std::vector<std::string> ids = NamedUsers(call);
    Require(!ids.empty(), NOT_FOUND, "there is no such user");
    Require(std::ranges::count(ids, call.userId) == 0, BAD_REQUEST, "a player cannot do this to themselves");
    return ids;
}

Json List(Call& call) {
    Json friends = Json::array();
    // Reads the caller's own rows only, so a block held by someone else does not show up here.
    for (const Row& row :
         call.world.db.All("SELECT other, relation FROM friends WHERE user = ? ORDER BY relation, rowid LIMIT ?",
                           call.userId, call.Limit())) {
        friends.push_back(api::Friend{LoadUser(call.world, row.Text(0), call.userId), row.Number<Relation>(1)});
    }
    return {{"friends", friends}};
}

// Invites or accepts, depending on the caller's row. When A adds B, A gets SentInvitation and B
// gets ReceivedInvitation; when B then adds A, both become Friend. For a friend, or an invitation
// sent before, nothing happens.
Json Add(Call& call) {
    World& world = call.world;
    for (const std::string& other : OtherUsers(call)) {
        Require(!IsBlocked(world, call.userId, other), FORBIDDEN, "one of the two has blocked the other");
        const std::optional<Relation> relation = RelationOf(world, call.userId, other);
        if (!relation) {
            Relate(world, call.userId, other, Relation::SentInvitation);
            Relate(world, other, call.userId, Relation::ReceivedInvitation);
            NotifyFrom(world, other, Notice::FriendRequest, call.userId);
        } else if (relation == Relation::ReceivedInvitation) {
            Befriend(world, call.userId, other);
            NotifyFrom(world, other, Notice::FriendRequestAccepted, call.userId);
        }
    }
    return {};
}

// Also declines or withdraws an invitation and lifts the caller's own block, as the caller's row
// goes whatever its relation is.
Json Delete(Call& call) {
    for (const std::string& other : OtherUsers(call)) Unrelate(call.world, call.userId, other);
    return {};
}

Json Block(Call& call) {
    for (const std::string& other : OtherUsers(call)) {
        // Without this the other player would keep the caller as a friend or an invitation. A
        // block of theirs stays, so two players can block each other.
        Unrelate(call.world, call.userId, other);
        Relate(call.world, call.userId, other, Relation::Blocked);
        // The other player may have several connections, and each of them stops following the
        // caller.
        for (Connection* connection : call.world.hub.connections) {
            if (connection->session.userId == other) connection->followedUsers.erase(call.userId);
        }
    }
    return {};
}

}  // namespace

bool IsBlocked(World& world, const std::string& userId, const std::string& otherId) {
    // A missing row compares unequal to Blocked, so two strangers count as not blocked.
    return RelationOf(world, userId, otherId) == Relation::Blocked ||
           // NOLINTNEXTLINE(readability-suspicious-call-argument): a block the other user holds
           RelationOf(world, otherId, userId) == Relation::Blocked;
}

void ImportFriends(World& world, const std::string& userId, const std::vector<std::string>& socialIds) {
    for (const std::string& socialId : socialIds) {
        // Ids without an account are passed over, and so is the player's own.
        const auto other = world.db.First("SELECT id FROM users WHERE social_id = ? AND id != ?", socialId, userId);
        // Nobody has to accept: a pending invitation between the two becomes a friendship at once,
        // and no notification is sent.
        if (other && !IsBlocked(world, userId, other->Text(0))) Befriend(world, userId, other->Text(0));
    }
}

void AddFriendRoutes(Routes& routes) {
    routes.http["/v2/friends/list"] = List;
    routes.http["/v2/friends/add"] = Add;
    routes.http["/v2/friends/delete"] = Delete;
    routes.http["/v2/friends/block"] = Block;
}

}  // namespace gb::server
