/*
 * Reads and changes player accounts, looks up other players, links Facebook and handles the stored
 * notifications. Several operations wrap one client request in Call, which adds the retries and
 * turns the outcome into a status; three go through SocketRPC with a payload the caller has
 * prepared. Linking uses Retry directly, because it has to see the error itself.
 */
#include "app/util/Collections.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "transport/ServerClient.h"

namespace gb {

namespace {

constexpr int HTTP_CONFLICT = 409;

std::vector<SocialUserData> AsStrangers(const std::vector<api::User>& users) {
    return Util::ToArray(users, [](const api::User& user) { return SocialUserData::From(user, FriendState::None); });
}

}  // namespace

Task<SocialResult<api::Account>> SocialManager::AccountGet() {
    // The session is looked up inside the lambda, so each attempt uses the one that is current by
    // then, and a missing one fails the attempt instead of throwing at the caller.
    return Call([this] { return client->GetAccount(CurrentSession()); });
}

Task<SocialResult<std::vector<SocialUserData>>> SocialManager::AccountGetMany(std::string payload) {
    const auto reply = co_await SocketRPC("get_accounts", payload);
    co_return reply.Map([](const std::string& text) { return FromJson<AccountsGetResponse>(text).accounts; });
}

Task<SocialStatusCode> SocialManager::AccountUpdate(std::string username, std::string displayName,
                                                    std::string avatarUrl) {
    // The texts are moved into the lambda, which Retry keeps for all its attempts after this
    // function has returned.
    return Call(
        [this, username = std::move(username), displayName = std::move(displayName), avatarUrl = std::move(avatarUrl)] {
            return client->UpdateAccount(CurrentSession(), username, displayName, avatarUrl);
        });
}

Task<SocialResult<std::vector<SocialUserData>>> SocialManager::AccountSearch(std::string username) {
    const auto users = co_await Call([=, this] { return client->GetUsers(CurrentSession(), {}, {username}, {}); });
    co_return users.Map(AsStrangers);
}

Task<SocialResult<std::vector<SocialUserData>>> SocialManager::AccountFBSearch(std::string fbId) {
    return AccountFBSearch(Texts{std::move(fbId)});
}

Task<SocialResult<std::vector<SocialUserData>>> SocialManager::AccountFBSearch(Texts fbIds) {
    const auto users = co_await Call([=, this] { return client->GetUsers(CurrentSession(), {}, {}, fbIds); });
    co_return users.Map(AsStrangers);
}

Task<SocialResult<std::string>> SocialManager::GetPlayerProfile(std::string payload) {
    return SocketRPC("get_player_profile", std::move(payload));
}

Task<SocialResult<std::optional<SocialUserData>>> SocialManager::LinkFacebookAccount(std::string userId,
                                                                                     std::string token) {
    SocialResult<std::optional<SocialUserData>> result;
    try {
        // Call would reduce the error to a status and lose the 409. Other refusals leave the
        // status at its default, and an error that is not a ServerError leaves the method.
        co_await Retry([=, this] { return client->LinkSocial(CurrentSession(), token, true); });
        result.status = SocialStatusCode::Success;
    } catch (const ServerError& refusal) {
        if (refusal.status == HTTP_CONFLICT) result.status = SocialStatusCode::Account_FacebookAlreadyLinked;
    }
    // The first argument is searched for as a Facebook id. This runs after a refusal too, so on a
    // 409 the caller can learn which account holds the identity.
    const auto found = co_await AccountFBSearch(userId);
    if (!found.data.empty()) result.data = found.data.front();
    co_return result;
}

Task<SocialStatusCode> SocialManager::UnlinkFacebookAccount(std::string payload) {
    const auto reply = co_await SocketRPC("unlink_facebook", payload);
    // A reply with any text in it counts as a failure, even when the call itself succeeded.
    co_return reply.data.empty() ? reply.status : SocialStatusCode::Error;
}

Task<SocialResult<api::NotificationList>> SocialManager::NotificationsGet(int count) {
    return Call([=, this] { return client->ListNotifications(CurrentSession(), count); });
}

Task<SocialStatusCode> SocialManager::NotificationsDelete(Texts msgIds) {
    return Call([this, msgIds = std::move(msgIds)] { return client->DeleteNotifications(CurrentSession(), msgIds); });
}

}  // namespace gb
