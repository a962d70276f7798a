/*
 * Puts an internet check in front of the game's online operations and fills in what the caller
 * need not know, such as the player's value, the app version or the language. A call goes through
 * HasInternet first, then on to OnlineManager, or to the social storage for the referral count.
 * Results come back through the caller's callback, a Task, or an alert; where the outcome does not
 * matter, IGNORE takes it. Init has to run before the rest, because the checks and alerts go
 * through main.
 */
#include "online/queries/OnlineHandler.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/ui/UIManager.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/FBHandler.h"
#include "protocol/serverapi.pb.h"
#include "services/consent/GDPRManager.h"

namespace gb {

// Accepts any number of arguments of any type, so one object fits every callback signature used
// below. Unlike an empty std::function, it can be called without throwing.
constexpr auto IGNORE = [](const auto&...) {};

// The system version goes along because OnlineManager decides from it whether a web view may be
// shown.
void OnlineHandler::Init(Main& inMain) {
    main = &inMain;
    Orvel::Online().Init(main->Object(), main->gameSupport->nativeWrapper->GetOSVersion());
}

// Not a plain query: each call made while offline queues another popup, so ask once per operation.
bool OnlineHandler::HasInternet() const {
    if (!main->internetAvailable) main->gameManager->ui->QueuePopup(PopupState::NoInternet);
    return main->internetAvailable;
}

void OnlineHandler::Alert(const std::string& title, const std::string& message) const {
    main->gameSupport->nativeWrapper->ShowAlert(title, message);
}

Task<std::optional<gearbout_server::ResponseGetTime>> OnlineHandler::ServerGetTime() {
    return Orvel::Online().ServerGetTime();
}

std::string OnlineHandler::CheckFBLoggedIn() const {
    return main->gameSupport->fbHandler->profile.userID;
}

// The Task is dropped, so the caller never learns whether the referral was stored.
void OnlineHandler::ServerAddReferral(const std::string& referralId, const std::string& installedId) {
    if (HasInternet()) Orvel::Online().ServerAddReferral(referralId, installedId);
}

// Reads the player's own "data" object from the "referrals" collection and counts its
// installedIds: three ids give 3. The count is set only after the JSON has been read, so a failed
// read or unreadable data leaves it at 0.
Task<int> OnlineHandler::ServerGetReferrals() {
    if (!HasInternet()) co_return 0;
    const auto record = co_await Orvel::Social().StorageReadObject("referrals", "data", Orvel::Social().GetNakamaId());
    size_t count = 0;
    if (record.Ok()) Guarded([&] { count = FromJson<GetReferralResponse>(record.data).installedIds.size(); });
    co_return static_cast<int>(count);
}

// Tells three outcomes apart: no usable reply shows "Fail", and a reply shows "True" or "False"
// after its success field. Offline there is no alert, only the popup.
Task<> OnlineHandler::ServerResetReferral() {
    if (!HasInternet()) co_return;
    const auto reply = co_await Orvel::Online().ServerResetReferral(Orvel::Social().GetNakamaId());
    Alert("Reset Referral", !reply ? "Fail" : reply->success ? "True" : "False");
}

void OnlineHandler::ServerClaimPromoCode(const std::string& promoCode) {
    if (HasInternet()) Orvel::Online().ServerClaimPromoCode(promoCode);
}

void OnlineHandler::ShowWebView(const std::string& url) {
    if (!HasInternet()) return;
    // Closing and page loading need no reaction here, so both get IGNORE. Messages other than the
    // two below leave the page open.
    Orvel::Online().ShowWebView(url, IGNORE, IGNORE, [](const std::string& path) {
        if (path == "done-survey" || path == "exit-survey") Orvel::Online().CloseWebView();
    });
}

// The guild calls send userData.testVal as the player's points; the caller has no say in it.
// Offline, the callback is dropped without being called.
void OnlineHandler::ServerCreateGuild(OnlineManager::CreateGuildCallback callback) {
    if (HasInternet()) Orvel::Online().ServerCreateGuild(main->userData.testVal, std::move(callback));
}

void OnlineHandler::ServerUpdateGuild() {
    // The bound callback holds a plain this and is kept in a service slot, so the handler has to
    // outlive that slot's use of it.
    if (HasInternet())
        Orvel::Online().ServerUpdateGuildDetails(std::bind_front(&OnlineHandler::OnServerUpdateGuildFinished, this));
}

void OnlineHandler::ServerJoinGuild(int guildID, int playerValue, OnlineManager::JoinGuildCallback callback) {
    if (HasInternet())
        Orvel::Online().ServerJoinGuild(guildID, main->userData.testVal, playerValue, std::move(callback));
}

void OnlineHandler::ServerGuildDetails(int gID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerGetGuildDetails(gID, std::move(callback));
}

void OnlineHandler::ServerDisbandGuild(int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerDisbandGuild(guildID, std::move(callback));
}

void OnlineHandler::ServerLeaveGuild(int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerLeaveGuild(guildID, std::move(callback));
}

void OnlineHandler::ServerKickMemberGuild(const std::string& memberID, int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerKickMemberGuild(memberID, guildID, std::move(callback));
}

// Approving here is the manager's ServerAcceptMember, which has its own service slot,
// AcceptMemberGuild.
void OnlineHandler::ServerApproveGuildMember(const std::string& memberID, int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerAcceptMember(memberID, guildID, std::move(callback));
}

void OnlineHandler::ServerAssignRoleMemberGuild(const std::string& memberID, int guildID, int role,
                                                TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerAssignRoleMemberGuild(memberID, guildID, role, std::move(callback));
}

void OnlineHandler::ServerGetJoinGuildMember(int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerGetJoinGuildMember(guildID, std::move(callback));
}

void OnlineHandler::ServerGetGuildMember(int guildID, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerGetGuildMember(guildID, std::move(callback));
}

void OnlineHandler::ServerGetGuildList(const std::string& mod, const std::string& requirement, TextCallback callback) {
    if (HasInternet()) Orvel::Online().ServerListGuild(mod, requirement, std::move(callback));
}

// The language goes out in upper case, so "en" becomes "EN". The swrve id is left empty and the
// answer is ignored.
void OnlineHandler::ServerGetDailyEvent() {
    if (!HasInternet()) return;
    Orvel::Online().ServerGetDailyEvent(main->gameSupport->nativeWrapper->GetAppVersion(), "",
                                        ToUpper(Orvel::Copy().GetCurrentLanguageString()), IGNORE);
}

void OnlineHandler::ServerUpdateDailyEvent(int eventId, int64_t val) {
    if (HasInternet()) Orvel::Online().ServerUpdateDailyEvent(eventId, val, "", IGNORE);
}

// The helpshift id goes out as the four letters "null", which is ordinary text and not a JSON
// null.
void OnlineHandler::ServerUpdateGDPRAnalytics() {
    if (HasInternet())
        Orvel::Online().ServerUpdateGDPRAnalytics(Orvel::GDPR().IsPrivacyDataAuthorized(), "", "null", IGNORE);
}

// Sends the stored consent flag with the social network id, which is "" when the player has not
// logged in.
void OnlineHandler::ServerUpdateGDPRFacebook() {
    if (HasInternet())
        Orvel::Online().ServerUpdateGDPRFacebook(Orvel::GDPR().data.facebookEnabled, CheckFBLoggedIn(), IGNORE);
}

// Offline the error is not kept for later: the popup is queued and the report is dropped.
void OnlineHandler::ServerLogError(const std::string& version, const std::string& errorName,
                                   const std::string& stackTrace) {
    if (HasInternet()) Orvel::Online().ServerLogError(CheckFBLoggedIn(), version, errorName, stackTrace, IGNORE);
}

// A failure shows nothing; only a success reaches the player.
void OnlineHandler::OnServerUpdateGuildFinished(bool success, const std::string& result) {
    if (success) Alert("Update Guild Success", result);
}

// Shows the whole record as JSON, error fields included, whatever its success field says.
void OnlineHandler::OnServerJoinGuildFinished(const GuildJoinResult& resultData) {
    Alert("Join Guild Result", ToJson(resultData));
}

// Replaces the three lists together. A failure returns first, so the lists from the last success
// stay on show.
void OnlineHandler::OnServerGetLeaderboardFinished(bool success, std::vector<LeaderboardItem> global,
                                                   std::vector<LeaderboardItem> region,
                                                   std::vector<LeaderboardItem> friends) {
    if (!success) return;
    globalLeaderboard = std::move(global);
    regionLeaderboard = std::move(region);
    friendLeaderboard = std::move(friends);
}

}  // namespace gb
