/*
 * Finds, joins, runs and leaves clubs, and turns the server's club records into the game's guild
 * types. Simple changes are one client request inside Call; creating and updating go through
 * SocketRPC and come back in a different shape, which ReadGuildReply unpacks. Joining, leaving as
 * owner and cleaning up take several requests in order, with nothing undone when a later one
 * fails. Applicants can appear in the server's lists beside real members, so the methods that
 * report membership sort them out by role.
 */
#include <algorithm>

#include "app/util/Collections.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "transport/ServerClient.h"

namespace gb {

namespace {

using enum SocialStatusCode;

GuildData AsGuild(const api::Club& club) {
    // The metadata is JSON text inside the record; the club type is read from it and also stored
    // as a field of its own.
    const auto metadata = FromJson<ClubMetadata>(club.metadata);
    return {club.id,          club.name,        club.description, club.avatarUrl,   club.createTime,
            club.memberLimit, club.memberCount, metadata,         metadata.clubType};
}

GuildData ReadGuildReply(const std::string& text) {
    auto reply = FromJson<GroupCreateResponse>(text);
    reply.data.metadata = FromJson<ClubMetadata>(reply.metadata);
    return reply.data;
}

std::vector<GuildMemberData> AsMembers(const std::vector<api::ClubUser>& users) {
    return Util::ToArray(users, [](const api::ClubUser& entry) {
        return GuildMemberData{entry.user.id, entry.user.displayName, entry.user.metadata,
                               static_cast<GuildRole>(entry.role)};
    });
}

}  // namespace

Task<SocialResult<std::vector<GuildData>>> SocialManager::GuildList(std::string nameFilter) {
    const auto clubs = co_await Call([=, this] { return client->ListClubs(CurrentSession(), nameFilter, guildLimit); });
    co_return clubs.Map([](const std::vector<api::Club>& all) { return Util::ToArray(all, AsGuild); });
}

Task<SocialResult<GuildData>> SocialManager::GuildGetJoinedData(std::string userId) {
    const auto clubs = co_await Call([=, this] { return client->ListUserClubs(CurrentSession(), userId, 1); });
    // An open application is listed like a membership but counts as being in no club. A failed
    // call has empty data and ends here too, so front() below has an element.
    if (clubs.data.empty() || clubs.data.front().role == api::ClubRole::Applicant) co_return {};
    co_return clubs.Map([](const std::vector<api::UserClub>& all) { return AsGuild(all.front().club); });
}

Task<SocialResult<std::vector<GuildMemberData>>> SocialManager::GuildGetJoinedMember(std::string guildId) {
    auto users =
        co_await Call([=, this] { return client->ListClubUsers(CurrentSession(), guildId, std::nullopt, guildLimit); });
    // Removed after the fetch, so applicants use up part of the limit: 30 entries with 4
    // applicants give 26 members.
    std::erase_if(users.data, [](const api::ClubUser& user) { return user.role == api::ClubRole::Applicant; });
    co_return users.Map(AsMembers);
}

Task<SocialResult<std::vector<GuildMemberData>>> SocialManager::GuildGetPendingMember(std::string guildId) {
    const auto users = co_await Call(
        [=, this] { return client->ListClubUsers(CurrentSession(), guildId, api::ClubRole::Applicant, guildLimit); });
    co_return users.Map(AsMembers);
}

Task<SocialResult<GuildData>> SocialManager::GuildJoin(std::string guildId, std::string userId) {
    try {
        // Retry and not Call, so a refusal by the server can be told from other errors, which pass
        // on to the caller.
        co_await Retry([=, this] { return client->JoinClub(CurrentSession(), guildId); });
    } catch (const ServerError& refusal) {
        Log::Warning("The club cannot be joined: {}", refusal.what());
        co_return {};
    }
    co_return co_await GuildGetJoinedData(userId);
}

Task<SocialStatusCode> SocialManager::GuildCleanUpJoin(std::string guildId) {
    const auto clubs =
        co_await Call([this] { return client->ListUserClubs(CurrentSession(), GetNakamaId(), guildLimit); });
    // After a failed listing there is no data, so no club is left and that status is returned. The
    // status of each single departure is not part of the result.
    for (const api::UserClub& entry : clubs.data) {
        if (entry.club.id != guildId) co_await GuildLeave_(entry.club.id);
    }
    co_return clubs.status;
}

Task<SocialResult<GuildData>> SocialManager::GuildCreate(std::string payload) {
    co_return (co_await SocketRPC("create_club", payload)).Map(ReadGuildReply);
}

Task<SocialResult<GuildData>> SocialManager::GuildUpdate(std::string payload) {
    co_return (co_await SocketRPC("update_club", payload)).Map(ReadGuildReply);
}

Task<SocialStatusCode> SocialManager::GuildDisband(std::string guildId) {
    return Call([this, guildId = std::move(guildId)] { return client->DeleteClub(CurrentSession(), guildId); });
}

Task<SocialStatusCode> SocialManager::GuildLeave(std::string guildId, GuildRole role) {
    if (role == GuildRole::Superadmin) {
        const auto members = co_await GuildGetJoinedMember(guildId);
        if (!members.Ok()) co_return Error;
        const auto heir = std::ranges::find(members.data, GuildRole::Admin, &GuildMemberData::role);
        // With the owner alone the answer is GuildLeave_OnlyMemberLeft; with an owner and two
        // plain members it is GuildLeave_NoOtherAdmin. Applicants are already filtered out, so
        // they do not affect the count.
        if (heir == members.data.end())
            co_return members.data.size() == 1 ? GuildLeave_OnlyMemberLeft : GuildLeave_NoOtherAdmin;
        // The promotion must succeed before the leave is sent, or the club could be left without a
        // superadmin.
        if (co_await GuildChangeRoleMembers(guildId, {heir->id}, true) != Success)
            co_return GuildLeave_CannotChangeRole;
    }
    co_return co_await GuildLeave_(guildId);
}

Task<SocialStatusCode> SocialManager::GuildLeave_(std::string guildId) {
    return Call([this, guildId = std::move(guildId)] { return client->LeaveClub(CurrentSession(), guildId); });
}

Task<SocialStatusCode> SocialManager::GuildAcceptMembers(std::string guildId, Texts userIds) {
    // Both values are moved into the lambda, because the retries go on after this function
    // returns.
    return Call([this, guildId = std::move(guildId), userIds = std::move(userIds)] {
        return client->AcceptClubUsers(CurrentSession(), guildId, userIds);
    });
}

Task<SocialStatusCode> SocialManager::GuildKickMembers(std::string guildId, Texts userIds) {
    return Call([this, guildId = std::move(guildId), userIds = std::move(userIds)] {
        return client->KickClubUsers(CurrentSession(), guildId, userIds);
    });
}

Task<SocialStatusCode> SocialManager::GuildChangeRoleMembers(std::string guildId, Texts userIds, bool promotion) {
    return Call([this, guildId = std::move(guildId), userIds = std::move(userIds), promotion] {
        return promotion ? client->PromoteClubUsers(CurrentSession(), guildId, userIds)
                         : client->DemoteClubUsers(CurrentSession(), guildId, userIds);
    });
}

}  // namespace gb
