/*
 * Wraps the social network's login, dialogs and app events, and remembers who has been invited.
 * Login, invitations and shares go through AwaitDialog, which marks a dialog as open and reduces
 * its answer to values or nothing. Invited ids are kept in the save, so a friend counts as new
 * just once across runs. Init loads that list and the login permissions, so it belongs before
 * Login and InviteAppRequest.
 */
#include "services/social/FacebookManager.h"

#include <algorithm>

#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"

namespace gb {

namespace {

constexpr char INVITED_FRIENDS_KEY[] = "invitedFriends";

SocialNetwork& Network() {
    return SocialNetwork::Instance();
}

}  // namespace

Task<> FacebookManager::InitFacebookSDK() {
    // The later calls rely on the network being initialized, so they wait for it here.
    co_await Network().Initialize();
    Network().ActivateApp();
    Network().SetAutoLogAppEvents(false);
}

void FacebookManager::Init(const OnFBInitComplete& onFBInitComplete, std::vector<std::string> permissions) {
    invitedFriends = Orvel::Save().GetData<InvitedFriends>(INVITED_FRIENDS_KEY).value_or(InvitedFriends());
    loginPermissions = std::move(permissions);
    initialized = true;
    // Comes last, so that the callback finds the list and permissions in place. If the network is
    // not initialized yet, it is told false and an empty id.
    onFBInitComplete(IsLoggedIn(), GetUserId());
}

Task<std::optional<Json>> FacebookManager::AwaitDialog(Task<SocialAnswer> dialog) {
    processingFB = true;
    // The flag stays up while the coroutine is suspended, which is how other code can tell that a
    // dialog is open.
    const SocialAnswer answer = co_await dialog;
    processingFB = false;
    if (!answer.error.empty()) Log::Warning("The social network refused: {}", answer.error);
    // An answer without text counts as a failure too, even when it reports no error.
    if (answer.rawText.empty() || answer.cancelled || !answer.error.empty()) co_return std::nullopt;
    co_return std::make_optional(answer.values);
}

Task<bool> FacebookManager::Login() {
    if (!Network().IsInitialized()) co_return false;
    co_return (co_await AwaitDialog(Network().LogIn(loginPermissions))).has_value();
}

void FacebookManager::Logout() {
    if (IsLoggedIn()) Network().LogOut();
}

bool FacebookManager::IsLoggedIn() const {
    // The network is asked about the login only once it is initialized; the token and user id
    // depend on this check as well.
    return Network().IsInitialized() && Network().IsLoggedIn();
}

std::string FacebookManager::GetAccessToken() const {
    return IsLoggedIn() ? Network().AccessToken() : "";
}

std::string FacebookManager::GetUserId() const {
    return IsLoggedIn() ? Network().UserId() : "";
}

Task<FBInviteResult> FacebookManager::InviteAppRequest(std::string inviteMsg, std::string senderId) {
    const std::optional<Json> values = co_await AwaitDialog(Network().AppRequest(inviteMsg, "app_non_users", senderId));
    // An answer that names no recipients is reported as a failed invitation.
    if (!values || !values->contains("to")) co_return {};

    const auto recipients = values->at("to").get<std::string>();
    InvitedFriends invited;
    for (const std::string_view id : Split(recipients, ',')) invited.to.emplace_back(id);
    if (!CheckNewInvitedUsers(invited)) co_return {};
    const int count = GetNewInvitedFriendsCount(invited);
    // Saved after the count, which is the step that adds the new ids to invitedFriends.
    Orvel::Save().SetData(INVITED_FRIENDS_KEY, invitedFriends);
    co_return {true, count};
}

int FacebookManager::GetNewInvitedFriendsCount(const InvitedFriends& newInvitedFriends) {
    const size_t before = invitedFriends.to.size();
    for (const std::string& id : newInvitedFriends.to) {
        // Checks against the growing list, so repeats within one request count once. With A and B
        // known, a request to B, C and C adds C and returns 1.
        if (!id.empty() && std::ranges::count(invitedFriends.to, id) == 0) invitedFriends.to.push_back(id);
    }
    return static_cast<int>(invitedFriends.to.size() - before);
}

Task<bool> FacebookManager::Share(std::string contentUrl, std::string /*photoUrl*/, std::string /*shareTitle*/,
                                  std::string /*contentDescription*/) {
    const std::optional<Json> values = co_await AwaitDialog(Network().FeedShare(contentUrl));
    co_return values && !values->contains("post_id");
}

Task<SocialAnswer> FacebookManager::API(const std::string& apiQuery, GraphMethod method) {
    return Network().Graph(apiQuery, method);
}

void FacebookManager::SetAdvertiserTrackingEnabled(bool authorized) {
    Network().SetAdvertiserTracking(authorized);
}

void FacebookManager::LogAppEvent(const std::string& eventName, std::optional<float> val, const TextMap& parameters) {
    Network().LogAppEvent(eventName, val, parameters);
}

}  // namespace gb
