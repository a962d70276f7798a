/*
 * Keeps the local picture of the player's club in step with the server. An operation typically
 * raises the loading flag, waits for the server, changes `currentGuild`, `playerData` and
 * `guildMembers` if it succeeded, and alerts the outcome. Those members can change during any
 * wait, through other operations or pushed events, so results are checked against the current club
 * with IsInAnotherClubThan. Entering a new club ends in SettleInto, which moves the chat along.
 */
#include <algorithm>

#include "app/framework/Orvel.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"

namespace gb {

using enum SocialStatusCode;

void SocialHandler::SetGuild(GuildData guildData) {
    currentGuild = std::move(guildData);
    isDirty = true;
}

// Leaves `guildChatId` alone, because ChatLeaveGuild still needs it to leave the channel
// afterwards.
void SocialHandler::ResetData() {
    guildMembers.clear();
    currentGuild.reset();
    playerData.reset();
}

void SocialHandler::CleanUpMember(const Texts& userIds) {
    std::erase_if(guildMembers,
                  [&](const GuildMemberData& member) { return std::ranges::count(userIds, member.id) > 0; });
}

// `playerData` is a copy of the player's entry, so later changes to `guildMembers` do not reach
// it. When the player is not in the list, the list is still replaced, but `playerData` keeps its
// former value.
bool SocialHandler::KeepMembers(std::vector<GuildMemberData> members) {
    guildMembers = std::move(members);
    const auto own = std::ranges::find(guildMembers, GetNakamaId(), &GuildMemberData::id);
    if (own != guildMembers.end()) playerData = *own;
    return own != guildMembers.end();
}

// The old chat must be left first: ChatJoinGuild overwrites `guildChatId`, and the id of the old
// channel would be lost.
Task<> SocialHandler::SettleInto(std::string guildId) {
    co_await ChatLeaveGuild();
    co_await ChatJoinGuild(guildId);
    co_await Orvel::Social().GuildCleanUpJoin(guildId);
}

Task<> SocialHandler::GuildGetJoinedData() {
    // Taken before SetGuild replaces the club, as it is what tells a new club from a repeated
    // read.
    const std::string previous = currentGuild ? currentGuild->id : "";
    const auto club = co_await Orvel::Social().GuildGetJoinedData(GetNakamaId());
    if (!club.Ok()) co_return;
    SetGuild(club.data);
    const auto members = co_await Orvel::Social().GuildGetJoinedMember(club.data.id);
    // Settles only if the player is listed as a member and the club has changed. Going from A to B
    // moves the chat, while reading A again just refreshes the data and keeps the chat lines.
    if (members.Ok() && KeepMembers(members.data) && previous != club.data.id) co_await SettleInto(club.data.id);
}

Task<bool> SocialHandler::GuildGetJoinedMember(std::string guildId) {
    const Raised loading = Loading();
    const auto members = co_await Orvel::Social().GuildGetJoinedMember(guildId);
    // Checked after the wait, because the player may have changed clubs meanwhile and the list of
    // the old one must not replace the new one's.
    if (members.Ok() && !IsInAnotherClubThan(guildId)) KeepMembers(members.data);
    co_return members.Ok();
}

Task<> SocialHandler::GuildGetPendingMember(std::string guildId) {
    const Raised loading = Loading();
    const auto applicants = co_await Orvel::Social().GuildGetPendingMember(guildId);
    if (applicants.Ok()) guildPendingMembers = applicants.data;
    Alert("Search Pending Member Result", applicants.Ok());
}

Task<> SocialHandler::GuildSearch(std::string guildName) {
    const Raised loading = Loading();
    // The percent signs are wildcards, so the text may stand anywhere in a club's name. GuildJoin
    // passes the name without them.
    const auto found = co_await Orvel::Social().GuildList("%" + guildName + "%");
    if (found.Ok()) guilds = found.data;
    Alert("Search Guild Result", found.Ok());
}

Task<> SocialHandler::GuildCreate(std::string name, std::string desc, ClubType clubType, ClubRegion clubRegion,
                                  int memberLimit, int minimumLevel, int iconCode) {
    const Raised loading = Loading();
    // The record is filled by position, and its order differs from the parameters': the icon comes
    // before the club type, and the minimum level before the member limit. The last two are both
    // integers, so swapping them would still compile.
    const auto club = co_await Orvel::Social().GuildCreate(ToJson(
        GroupCreateRequest{GetNakamaId(), name, desc, iconCode, clubType, clubRegion, minimumLevel, memberLimit}));
    if (club.Ok()) {
        SetGuild(club.data);
        KeepMembers((co_await Orvel::Social().GuildGetJoinedMember(club.data.id)).data);
        // Needs no comparison with a previous club as in GuildGetJoinedData, since a club just
        // created is a new one.
        co_await SettleInto(club.data.id);
    }
    Alert("Create Guild Result", club.Ok());
}

Task<> SocialHandler::GuildUpdate(std::string groupId, std::string desc, ClubType clubType, ClubRegion clubRegion,
                                  int memberLimit, int minimumLevel, int iconCode) {
    const Raised loading = Loading();
    // Here the club's id comes first and the player's second. Both are strings, so the compiler
    // would not notice an exchange.
    const auto club = co_await Orvel::Social().GuildUpdate(ToJson(
        GroupUpdateRequest{groupId, GetNakamaId(), desc, iconCode, clubType, clubRegion, minimumLevel, memberLimit}));
    Alert("Update Guild Result", club.status);
}

Task<> SocialHandler::GuildJoin(std::string guildId, std::string guildName) {
    const Raised loading = Loading();
    // Looks the club up by name before joining, because its type decides below whether the player
    // is in at once.
    const auto named = co_await Orvel::Social().GuildList(guildName);
    if (!named.Ok()) co_return;
    const auto latest = co_await Orvel::Social().GuildJoin(guildId, GetNakamaId());
    if (!latest.Ok()) co_return;
    const auto club = std::ranges::find(named.data, guildId, &GuildData::id);
    // If the listing has the club, an open one means membership and any other type means waiting.
    // If it does not, the player counts as in when the club returned by the join is the requested
    // one.
    const bool isIn = club != named.data.end() ? club->clubType == ClubType::Open : latest.data.id == guildId;
    if (isIn) co_await GuildGetJoinedData();
    Alert("Join Guild Result", isIn ? "success" : "waiting for approval");
}

Task<> SocialHandler::GuildLeave(std::string guildId) {
    const Raised loading = Loading();
    // Decided before the wait, as `currentGuild` may be cleared or replaced by the time the server
    // answers. It also holds when no club is known.
    const bool isOwnClub = !IsInAnotherClubThan(guildId);
    // The server refuses an only owner who leaves as a member, so not knowing the role does no harm.
    const GuildRole role = isOwnClub && playerData ? playerData->role : GuildRole::Member;
    const SocialStatusCode status = co_await Orvel::Social().GuildLeave(guildId, role);
    if (status == Success && isOwnClub) {
        // The club data goes first, so that it is already cleared while the chat channel is being
        // left.
        ResetData();
        co_await ChatLeaveGuild();
    }
    Alert("Leave Guild Result", status);
}

Task<> SocialHandler::GuildDisband(std::string guildId) {
    const Raised loading = Loading();
    const SocialStatusCode status = co_await Orvel::Social().GuildDisband(guildId);
    // Compared only after the wait, so a club the player has entered in the meantime is not
    // cleared.
    if (status == Success && !IsInAnotherClubThan(guildId)) ResetData();
    Alert("Update Guild Result", status);
}

Task<> SocialHandler::GuildAcceptMembers(std::string guildId, Texts userIds) {
    const Raised loading = Loading();
    const SocialStatusCode status = co_await Orvel::Social().GuildAcceptMembers(guildId, userIds);
    if (status == Success) CleanUpMember(userIds);
    Alert("Accept Guild Result", status);
}

Task<> SocialHandler::GuildKickMembers(std::string guildId, Texts userIds) {
    const Raised loading = Loading();
    const SocialStatusCode status = co_await Orvel::Social().GuildKickMembers(guildId, userIds);
    // Removes them from the local list directly, which spares another read of the members.
    if (status == Success) CleanUpMember(userIds);
    Alert("Kick Guild Result", status);
}

Task<> SocialHandler::GuildChangeRoleMembers(std::string guildId, Texts userIds, bool promotion) {
    const Raised loading = Loading();
    const SocialStatusCode status = co_await Orvel::Social().GuildChangeRoleMembers(guildId, userIds, promotion);
    // The members are read again only after a successful change, and the alert reports success
    // only if that read worked too. If the player's own role was changed, the read updates
    // `playerData` as well.
    Alert("Role Change Guild Result", status == Success && co_await GuildGetJoinedMember(guildId));
}

}  // namespace gb
