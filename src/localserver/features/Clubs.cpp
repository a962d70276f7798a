/*
 * Creates, changes, lists and disbands clubs, and holds the lookups that the membership requests
 * share. A club is a row in clubs, its members and applicants are rows in club_users, and LoadClub
 * brings both together in the api::Club that listings and replies are built from. Create and
 * Update end in ApplyDetails, which stores the details and reads the club back. RoleIn and
 * RequireRole tell what a player may do, and DisbandClub ends a club for Delete as well as for a
 * last owner who leaves.
 */
#include "localserver/features/Clubs.h"

#include "localserver/features/Accounts.h"
#include "localserver/features/Chat.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

using api::ClubRole;

constexpr size_t DESCRIPTION_BYTES = 1024;
constexpr size_t SHORT_ID_LETTERS = 8;
constexpr int DEFAULT_MEMBER_LIMIT = 30;
constexpr int MAX_MEMBER_LIMIT = 100;
constexpr int LAST_REGION = 7;

/// Stores what creating and updating have in common, and returns the reply of both.
Json ApplyDetails(const Call& call, const std::string& clubId) {
    // A limit of 0 means that none was chosen and is stored as DEFAULT_MEMBER_LIMIT, so that no
    // club has room for nobody.
    const int64_t limit = call.Number("limit", 0, MAX_MEMBER_LIMIT);
    // The name is not among the columns, so it stays what Create stored. The bounds on clubType
    // matter because Join converts the number back to a ClubType.
    call.world.db.Run(
        "UPDATE clubs SET description = ?, avatar = ?, type = ?, region = ?, minimum_level = ?, member_limit = ? "
        "WHERE id = ?",
        call.Text("description", DESCRIPTION_BYTES), call.Number("avatarId"),
        call.Number("clubType", 0, static_cast<int>(ClubType::InviteOnly)), call.Number("region", 0, LAST_REGION),
        call.Number("minimumLevel"), limit == 0 ? DEFAULT_MEMBER_LIMIT : limit, clubId);
    // Read back so that the check and the reply use the stored limit, with the default filled in.
    // A club of 40 members cannot go down to 30.
    const api::Club club = LoadClub(call.world, clubId);
    Require(club.memberCount <= club.memberLimit, CONFLICT, "the club has more members than that");

    const Json metadata = ParseJson(club.metadata);
    const Json data = {{"id", club.id},
                       {"name", club.name},
                       {"desc", club.description},
                       {"avatarURL", club.avatarUrl},
                       {"createTime", club.createTime},
                       {"memberLimit", club.memberLimit},
                       {"memberCount", club.memberCount},
                       {"metadata", metadata},
                       {"clubType", metadata["clubType"]}};
    // The reply carries the metadata twice, parsed inside data and as text beside it.
    return {{"data", data}, {"metadata", club.metadata}};
}

Json Create(Call& call) {
    Database& db = call.world.db;
    const std::string id = RandomUuid();
    const std::string name = call.Text("name");
    // Refuses an empty name as well as one made of spaces alone.
    Require(name.find_first_not_of(' ') != name.npos, BAD_REQUEST, "the club needs a name");
    // OR IGNORE adds no row when the name is in use, and Require refuses on the resulting count of
    // 0.
    Require(db.Run("INSERT OR IGNORE INTO clubs (id, name, created) VALUES (?, ?, ?)", id, name, call.world.Seconds()),
            CONFLICT, "the club's name is taken");
    // Must come before ApplyDetails, since LoadClub takes the leader and the member count from
    // this row.
    db.Run("INSERT INTO club_users (club, user, role) VALUES (?, ?, ?)", id, call.userId, ClubRole::Owner);
    return ApplyDetails(call, id);
}

Json Update(Call& call) {
    // The club's id arrives as groupId here, but as clubId in the http requests.
    RequireRole(call, call.Text("groupId"), ClubRole::Admin);
    return ApplyDetails(call, call.Text("groupId"));
}

Json Delete(Call& call) {
    RequireRole(call, call.Text("clubId"), ClubRole::Owner);
    DisbandClub(call.world, call.Text("clubId"));
    return {};
}

Json List(Call& call) {
    // "%" is the only wildcard that a search has.
    std::string pattern;
    // LIKE reads "_" as any one letter, so it is escaped: "a_b" becomes "a\_b". No "%" is added,
    // so a search without one has to match the whole name, while an empty search lists clubs of
    // every name.
    for (const char letter : call.Text("name", 2 * Call::NAME_BYTES)) {
        if (letter == '_' || letter == '\\') pattern += '\\';
        pattern += letter;
    }
    Json clubs = Json::array();
    for (const Row& row : call.world.db.All("SELECT id FROM clubs WHERE name LIKE ? ESCAPE '\\' ORDER BY name LIMIT ?",
                                            pattern.empty() ? "%" : pattern, call.Limit())) {
        clubs.push_back(LoadClub(call.world, row.Text(0)));
    }
    return {{"clubs", clubs}};
}

Json ListOfUser(Call& call) {
    Json clubs = Json::array();
    // "role = ?" is 0 for a membership and 1 for an application, so the player's real clubs come
    // first and applications last, the latest leading in both groups.
    for (const Row& row :
         call.world.db.All("SELECT club, role FROM club_users WHERE user = ? ORDER BY role = ?, sequence DESC LIMIT ?",
                           call.Text("userId"), ClubRole::Applicant, call.Limit())) {
        clubs.push_back(api::UserClub{LoadClub(call.world, row.Text(0)), row.Number<ClubRole>(1)});
    }
    return {{"clubs", clubs}};
}

Json ListUsers(Call& call) {
    const api::Club club = LoadClub(call.world, call.Text("clubId"));
    Json users = Json::array();
    // Without a role in the request the first placeholder is true and everyone is listed,
    // applicants included. With one, only players of exactly that role are.
    for (const Row& row : call.world.db.All(
             "SELECT user, role FROM club_users WHERE club = ? AND (? OR role = ?) ORDER BY role, sequence LIMIT ?",
             club.id, !call.Has("role"), call.Number("role"), call.Limit())) {
        users.push_back(api::ClubUser{LoadUser(call.world, row.Text(0), call.userId), row.Number<ClubRole>(1)});
    }
    return {{"users", users}};
}

}  // namespace

api::Club LoadClub(World& world, const std::string& clubId) {
    // Applicants are not counted as members. The leader is the first row by role and then by
    // sequence, so among several owners it is the one enrolled earliest.
    const auto row = world.db.First(
        "SELECT name, description, avatar, type, region, minimum_level, member_limit, created, "
        "(SELECT count(*) FROM club_users WHERE club = ?1 AND role != ?2), "
        "(SELECT user FROM club_users WHERE club = ?1 ORDER BY role, sequence LIMIT 1) FROM clubs WHERE id = ?1",
        clubId, ClubRole::Applicant);
    Require(row.has_value(), NOT_FOUND, "there is no such club");
    // Join and ApplyDetails parse this text again to get at clubType, so that key has to stay in
    // step with them.
    const Json metadata = {{"name", row->Text(0)},           {"shortId", clubId.substr(0, SHORT_ID_LETTERS)},
                           {"avatarId", row->Number(2)},     {"leaderId", row->Text(9)},
                           {"minimumLevel", row->Number(5)}, {"clubType", row->Number(3)},
                           {"region", row->Number(4)}};
    return {.id = clubId,
            .name = row->Text(0),
            .description = row->Text(1),
            .createTime = TimeText(row->Number(7)),
            .memberLimit = row->Number<int>(6),
            .memberCount = row->Number<int>(8),
            .metadata = DumpJson(metadata)};
}

void DisbandClub(World& world, const std::string& clubId) {
    // The events are posted in the club's channel, so they go out before it is deleted. Applicants
    // are not told.
    for (const Row& row :
         world.db.All("SELECT user FROM club_users WHERE club = ? AND role != ?", clubId, ClubRole::Applicant)) {
        PostClubEvent(world, clubId, row.Text(0), ClubEvent::Left);
    }
    DeleteClubChannel(world, clubId);
    world.db.Run("DELETE FROM clubs WHERE id = ?", clubId);
}

// An applicant has a role too, so a value alone does not mean membership. Without a row the result
// is nullopt.
std::optional<ClubRole> RoleIn(World& world, const std::string& clubId, const std::string& userId) {
    const auto row = world.db.First("SELECT role FROM club_users WHERE club = ? AND user = ?", clubId, userId);
    return row ? std::optional(row->Number<ClubRole>(0)) : std::nullopt;
}

ClubRole RequireRole(const Call& call, const std::string& clubId, ClubRole lowest) {
    const std::optional<ClubRole> role = RoleIn(call.world, clubId, call.userId);
    // Higher roles compare smaller: with `lowest` at Admin an owner passes, while a member, an
    // applicant and a stranger are refused.
    Require(role && *role <= lowest, FORBIDDEN, "the player's role in the club does not allow this");
    return *role;
}

void AddClubRoutes(Routes& routes) {
    routes.http["/v2/clubs/list"] = List;
    routes.http["/v2/clubs/of-user"] = ListOfUser;
    routes.http["/v2/clubs/users"] = ListUsers;
    routes.http["/v2/clubs/delete"] = Delete;
    routes.procedures["create_club"] = {Caller::Player, Create};
    routes.procedures["update_club"] = {Caller::Player, Update};
}

}  // namespace gb::server
