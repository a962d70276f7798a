/*
 * Answers the requests that change who is in a club and in what role. Each works on rows of
 * club_users, where an applicant has a row like a member's but with the role Applicant, and a
 * higher role compares as the smaller value. Join and Leave act on the caller; the other four
 * build an Officer, which checks the caller's role and looks up those of the named players, and
 * then go through its targets. Arrivals, departures and promotions are told through PostClubEvent,
 * while an accepted or rejected applicant gets a notification.
 */
#include "localserver/features/Chat.h"
#include "localserver/features/Clubs.h"
#include "localserver/features/Notifications.h"

namespace gb::server {
namespace {

using api::ClubRole;

/// A new row, also for an applicant, so that the club becomes the player's latest.
void Enrol(World& world, const std::string& clubId, const std::string& userId, ClubRole role) {
    // REPLACE drops the row of an accepted applicant and inserts another, where an UPDATE would
    // keep the old place in the order that ListOfUser sorts by.
    world.db.Run("INSERT OR REPLACE INTO club_users (club, user, role) VALUES (?, ?, ?)", clubId, userId, role);
}

// Changes the row in place, so unlike Enrol it does not move the club in the player's list.
void SetRole(World& world, const std::string& clubId, const std::string& userId, ClubRole role) {
    world.db.Run("UPDATE club_users SET role = ? WHERE club = ? AND user = ?", role, clubId, userId);
}

void Remove(World& world, const std::string& clubId, const std::string& userId) {
    world.db.Run("DELETE FROM club_users WHERE club = ? AND user = ?", clubId, userId);
}

// True when the club has no owner other than this user; it does not check that the user is one.
// For a plain member or an applicant the answer is false as long as the club has an owner.
bool IsLastOwner(World& world, const std::string& clubId, const std::string& userId) {
    return !world.db.First("SELECT 1 FROM club_users WHERE club = ? AND role = ? AND user != ?", clubId,
                           ClubRole::Owner, userId);
}

// memberCount leaves applicants out. With 28 of 30 places taken, 2 newcomers fit and 3 are
// refused.
void RequireRoom(const api::Club& club, int newcomers) {
    Require(club.memberCount + newcomers <= club.memberLimit, CONFLICT, "the club is full");
}

/// A caller who is an admin or an owner of the club, and the users that they act on, with their roles.
struct Officer {
    // Refuses the whole request if the caller is below Admin or a named player has no row in the
    // club. The handlers build this first, so nothing has changed by then.
    explicit Officer(const Call& call) : clubId(call.Text("clubId")) {
        role = RequireRole(call, clubId, ClubRole::Admin);
        for (const std::string& userId : call.Texts("userIds")) {
            const std::optional<ClubRole> theirs = RoleIn(call.world, clubId, userId);
            Require(theirs.has_value(), NOT_FOUND, "that player is not in the club");
            targets[userId] = *theirs;
        }
    }

    std::string clubId;
    ClubRole role;
    // Keyed by id, so a player who is named twice is counted and handled once. The roles are those
    // read at construction.
    std::map<std::string, ClubRole> targets;
};

Json Join(Call& call) {
    World& world = call.world;
    const api::Club club = LoadClub(world, call.Text("clubId"));
    // Applicants have a role as well, so asking again changes nothing and notifies nobody.
    if (RoleIn(world, club.id, call.userId)) return {};
    // Comes before the club type is looked at: a full club takes no applications either.
    RequireRoom(club, 1);
    if (ParseJson(club.metadata)["clubType"].get<ClubType>() == ClubType::Open) {
        Enrol(world, club.id, call.userId, ClubRole::Member);
        PostClubEvent(world, club.id, call.userId, ClubEvent::Joined);
        return {};
    }
    Enrol(world, club.id, call.userId, ClubRole::Applicant);
    for (const Row& officer :
         world.db.All("SELECT user FROM club_users WHERE club = ? AND role <= ?", club.id, ClubRole::Admin)) {
        NotifyFrom(world, officer.Text(0), Notice::ClubRequest, call.userId);
    }
    return {};
}

Json Leave(Call& call) {
    World& world = call.world;
    const api::Club club = LoadClub(world, call.Text("clubId"));
    const std::optional<ClubRole> role = RoleIn(world, club.id, call.userId);
    if (!role) return {};
    // The last owner can leave only as the last member. Applicants do not count, so a club of one
    // owner and five applicants is disbanded.
    if (IsLastOwner(world, club.id, call.userId)) {
        Require(club.memberCount == 1, CONFLICT, "the owner must hand the club over first");
        DisbandClub(world, club.id);
        return {};
    }
    Remove(world, club.id, call.userId);
    // An applicant merely withdraws, and the channel is not told.
    if (role != ClubRole::Applicant) PostClubEvent(world, club.id, call.userId, ClubEvent::Left);
    return {};
}

/// Being accepted ends a player's other memberships, except where a club would be left without an owner.
void KickFromOtherClubs(World& world, const std::string& userId, const std::string& keptClubId) {
    // Applications to other clubs are not selected, so they stay open.
    for (const Row& row : world.db.All("SELECT club FROM club_users WHERE user = ? AND club != ? AND role != ?", userId,
                                       keptClubId, ClubRole::Applicant)) {
        // The player keeps a club that has no other owner, and so can end up in more than one.
        if (IsLastOwner(world, row.Text(0), userId)) continue;
        Remove(world, row.Text(0), userId);
        PostClubEvent(world, row.Text(0), userId, ClubEvent::Kicked);
    }
}

Json Accept(Call& call) {
    Officer officer(call);
    World& world = call.world;
    // Players who are members already must go: they would count as newcomers, and Enrol would set
    // an admin back to Member.
    std::erase_if(officer.targets, [](const auto& target) { return target.second != ClubRole::Applicant; });
    const api::Club club = LoadClub(world, officer.clubId);
    RequireRoom(club, officer.targets.size());
    for (const auto& [userId, role] : officer.targets) {
        // The game tells a change of club from a kick by this order.
        Notify(world, userId, Notice::ClubRequestAccepted, call.userId, {{"name", club.name}});
        KickFromOtherClubs(world, userId, club.id);
        Enrol(world, club.id, userId, ClubRole::Member);
        PostClubEvent(world, club.id, userId, ClubEvent::Added);
    }
    return {};
}

Json Kick(Call& call) {
    const Officer officer(call);
    World& world = call.world;
    // All targets are checked before the first one is removed. The comparison is strict, so nobody
    // can kick an equal or themselves, and the club keeps an owner.
    for (const auto& [userId, role] : officer.targets) {
        Require(officer.role < role, FORBIDDEN, "only a higher role can kick a player");
    }
    const api::Club club = LoadClub(world, officer.clubId);
    for (const auto& [userId, role] : officer.targets) {
        Remove(world, club.id, userId);
        if (role == ClubRole::Applicant) {
            Notify(world, userId, Notice::ClubRejected, call.userId, {{"name", club.name}});
        } else {
            PostClubEvent(world, club.id, userId, ClubEvent::Kicked);
        }
    }
    return {};
}

// Raises each target by one step, from member to admin or from admin to owner. The strict
// comparison leaves the second step to owners. The caller stays an owner, so a club can have
// several, and this is how it is handed over before its owner leaves.
Json Promote(Call& call) {
    const Officer officer(call);
    for (const auto& [userId, role] : officer.targets) {
        Require(role != ClubRole::Applicant, CONFLICT, "that player has not been accepted yet");
        Require(officer.role < role, FORBIDDEN, "only a higher role can promote a player");
        SetRole(call.world, officer.clubId, userId, role == ClubRole::Member ? ClubRole::Admin : ClubRole::Owner);
        PostClubEvent(call.world, officer.clubId, userId, ClubEvent::Promoted);
    }
    return {};
}

// Lowers each target by one step. No event is posted, as ClubEvent has none for a demotion.
Json Demote(Call& call) {
    const Officer officer(call);
    for (const auto& [userId, role] : officer.targets) {
        Require(role < ClubRole::Member, CONFLICT, "there is no lower role");
        // Admins and owners may step down themselves, but cannot demote an equal.
        Require(officer.role < role || userId == call.userId, FORBIDDEN, "only a higher role can demote a player");
        // Of two owners, one can step down to admin; the other is then the last and is refused.
        Require(!IsLastOwner(call.world, officer.clubId, userId), CONFLICT, "the owner must hand the club over first");
        SetRole(call.world, officer.clubId, userId, role == ClubRole::Owner ? ClubRole::Admin : ClubRole::Member);
    }
    return {};
}

}  // namespace

void AddClubMemberRoutes(Routes& routes) {
    routes.http["/v2/clubs/join"] = Join;
    routes.http["/v2/clubs/leave"] = Leave;
    routes.http["/v2/clubs/accept"] = Accept;
    routes.http["/v2/clubs/kick"] = Kick;
    routes.http["/v2/clubs/promote"] = Promote;
    routes.http["/v2/clubs/demote"] = Demote;
}

}  // namespace gb::server
