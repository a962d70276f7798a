/*
 * Serves the accounts in the users table: reading, finding and changing them. Most reads go
 * through LoadUser, which takes both the user wanted and the viewer, and hides the device id in
 * the snapshot where the viewer may not see it. Handlers pass the session's user as the viewer, so
 * the arguments cannot choose one. UserExists, LoadUser, UsernameOf and NamedUsers are shared with
 * other features.
 */
#include "localserver/features/Accounts.h"

#include <algorithm>

namespace gb::server {
namespace {

constexpr size_t URL_BYTES = 512;
constexpr size_t SNAPSHOT_BYTES = 4096;
constexpr int NO_RELATION = 4;

/// A device id signs its holder in, so a snapshot shows it only to its owner and to those who have it already.
std::string VisibleSnapshot(World& world, const std::string& text, const std::string& viewerId) {
    if (text.empty()) return text;
    Json snapshot = ParseJson(text);
    const std::string deviceId = snapshot.value("deviceId", "");
    // The viewer passes if the snapshot's device id equals their own device_id or tracking_id.
    // Otherwise the rest of the snapshot is kept and only that field is blanked.
    if (world.db.First("SELECT 1 FROM users WHERE id = ? AND ? IN (device_id, tracking_id)", viewerId, deviceId)) {
        return text;
    }
    snapshot["deviceId"] = "";
    return DumpJson(snapshot);
}

// The result is nested text: an object whose "metadata" is a string of JSON, in which
// "cloudSnapshot" is again a string of JSON. A tournament id without a tier or snapshot still
// gives "{}".
std::string Metadata(const std::string& snapshot, const std::string& tournamentId, const std::string& tier) {
    if (snapshot.empty() && tier.empty()) return "{}";
    const Json inner = {{"cloudSnapshot", snapshot}, {"tournamentId", tournamentId}, {"tournamentTier", tier}};
    return DumpJson({{"metadata", DumpJson(inner)}});
}

Json GetAccount(Call& call) {
    const auto row = call.world.db.First("SELECT tracking_id FROM users WHERE id = ?", call.userId);
    // Braces evaluate from left to right, so for an unknown user LoadUser refuses with NOT_FOUND
    // before row.value() could throw.
    return api::Account{LoadUser(call.world, call.userId, call.userId), row.value().Text(0)};
}

Json UpdateAccount(Call& call) {
    Database& db = call.world.db;
    const std::string username = call.Text("username");
    // The column is UNIQUE as well, but breaking that would surface as a database error instead of
    // a CONFLICT. Leaving out the caller's own row lets them send their present name again.
    Require(!db.First("SELECT 1 FROM users WHERE username = ? AND id != ?", username, call.userId), CONFLICT,
            "the user name is taken");
    // An empty or missing argument becomes NULL through nullif, and coalesce then keeps the old
    // value. A field can therefore be changed here but not cleared.
    db.Run(
        "UPDATE users SET username = coalesce(nullif(?, ''), username), "
        "display_name = coalesce(nullif(?, ''), display_name), avatar_url = coalesce(nullif(?, ''), avatar_url) "
        "WHERE id = ?",
        username, call.Text("displayName"), call.Text("avatarUrl", URL_BYTES), call.userId);
    // Open connections carry their own copy of the name, which Presence shows. They change after
    // the database, since a refusal would not undo them.
    for (Connection* connection : call.world.hub.connections) {
        if (connection->session.userId == call.userId && !username.empty()) connection->session.username = username;
    }
    return {};
}

Json FindUsers(Call& call) {
    Json users = Json::array();
    for (const std::string& id : NamedUsers(call)) users.push_back(LoadUser(call.world, id, call.userId));
    return {{"users", users}};
}

Json GetAccounts(Call& call) {
    Json accounts = Json::array();
    for (const std::string& id : call.Texts("userIds")) {
        // LoadUser refuses an unknown id, which would fail the whole list, so such ids are skipped
        // first. An id given twice is answered twice.
        if (!UserExists(call.world, id)) continue;
        const api::User user = LoadUser(call.world, id, call.userId);
        // The state is the same for each account; the friends table is not consulted.
        accounts.push_back(
            {{"id", id}, {"displayName", user.displayName}, {"metadata", user.metadata}, {"state", NO_RELATION}});
    }
    return {{"accounts", accounts}};
}

Json GetPlayerProfile(Call& call) {
    // The reply is the outer object that Metadata builds, or an empty one; its inner "metadata" is
    // still text.
    return ParseJson(LoadUser(call.world, call.Text("userId"), call.userId).metadata);
}

Json SetTrackingId(Call& call) {
    call.world.db.Run("UPDATE users SET tracking_id = ? WHERE id = ?", call.Text("trackingId"), call.userId);
    return {};
}

Json UpdateCloudSnapshot(Call& call) {
    // Text refuses a device id that is no string or is too long, and makes a missing or null one
    // "". VisibleSnapshot reads this field as a string and would throw on a stored null.
    call.arguments["deviceId"] = call.Text("deviceId");
    const std::string snapshot = DumpJson(call.arguments);
    // The limit applies to the text as stored, with the device id included.
    Require(snapshot.size() <= SNAPSHOT_BYTES, TOO_LARGE, "the snapshot is too large");
    call.world.db.Run("UPDATE users SET cloud_snapshot = ? WHERE id = ?", snapshot, call.userId);
    return {};
}

}  // namespace

bool UserExists(World& world, const std::string& userId) {
    return world.db.First("SELECT 1 FROM users WHERE id = ?", userId).has_value();
}

api::User LoadUser(World& world, const std::string& userId, const std::string& viewerId) {
    const auto row = world.db.First(
        "SELECT username, display_name, avatar_url, social_id, cloud_snapshot, tournament_id, tournament_tier, created "
        "FROM users WHERE id = ?",
        userId);
    Require(row.has_value(), NOT_FOUND, "there is no such user");
    const std::string snapshot = viewerId == userId ? row->Text(4) : VisibleSnapshot(world, row->Text(4), viewerId);
    return {.id = userId,
            .username = row->Text(0),
            .displayName = row->Text(1),
            .avatarUrl = row->Text(2),
            .socialId = row->Text(3),
            .metadata = Metadata(snapshot, row->Text(5), row->Text(6)),
            .createTime = TimeText(row->Number(7))};
}

std::string UsernameOf(World& world, const std::string& userId) {
    // Naming the user as their own viewer skips the work on the snapshot. An unknown id is
    // refused, as in LoadUser.
    return LoadUser(world, userId, userId).username;
}

std::vector<std::string> NamedUsers(const Call& call) {
    Database& db = call.world.db;
    std::vector<std::string> ids;
    const auto add = [&](const std::optional<Row>& row) {
        // Compares the ids found, not the arguments, so a user named by both id and user name is
        // listed once, at the first place.
        if (row && std::ranges::count(ids, row->Text(0)) == 0) ids.push_back(row->Text(0));
    };
    for (const auto& id : call.Texts("ids")) add(db.First("SELECT id FROM users WHERE id = ?", id));
    for (const auto& name : call.Texts("usernames")) add(db.First("SELECT id FROM users WHERE username = ?", name));
    for (const auto& id : call.Texts("socialIds")) add(db.First("SELECT id FROM users WHERE social_id = ?", id));
    return ids;
}

void AddAccountRoutes(Routes& routes) {
    routes.http["/v2/account/get"] = GetAccount;
    routes.http["/v2/account/update"] = UpdateAccount;
    routes.http["/v2/users/find"] = FindUsers;
    routes.procedures["get_accounts"] = {Caller::Player, GetAccounts};
    routes.procedures["get_player_profile"] = {Caller::Player, GetPlayerProfile};
    routes.procedures["set_trackingid"] = {Caller::Player, SetTrackingId};
    routes.procedures["update_cloud_snapshot"] = {Caller::Player, UpdateCloudSnapshot};
}

}  // namespace gb::server
