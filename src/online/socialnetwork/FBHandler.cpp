/*
 * Ties the game to the player's Facebook account. Init starts the service, and a player already
 * logged in has the profile fetched from OnInitComplete; Login does the same after linking the
 * account and settling the cloud save, then deals with invitations. Requests go through the Graph
 * API, mostly behind CanTalk, which checks the connection and the login and tells the player what
 * is missing. The results collect in profile, whose user id must be set before a picture is kept.
 */
#include "online/socialnetwork/FBHandler.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/time/TimeUtil.h"
#include "app/ui/UIManager.h"
#include "app/util/Collections.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "engine/render/Texture.h"
#include "online/cloudsave/CloudSaveHandler.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/GraphRecords.h"
#include "services/social/FacebookManager.h"

namespace gb {

namespace {

/// Pixels.
constexpr int PICTURE_SIDE = 125;

Task<SocialAnswer> Get(const std::string& path) {
    return Orvel::Facebook().API(path, GraphMethod::Get);
}

/// Of those that this game sent.
std::optional<FBInviteData> EarliestInvitation(std::vector<FBInviteData> invitations) {
    // Invitations sent by other applications say nothing about who brought the player here.
    std::erase_if(invitations, [](const FBInviteData& invitation) {
        return invitation.application.id != AppConfig::Instance().GetFacebookAppId();
    });
    // The minimum of an empty range is undefined, so this must come before the search below.
    if (invitations.empty()) return std::nullopt;
    for (FBInviteData& invitation : invitations) {
        invitation.createdTimeParsed = TimeUtil::ParseDatetime(invitation.created_time, "yyyy-MM-ddTHH:mm:ss+0000");
    }
    // Of invitations from 10:00 and 12:00 the one from 10:00 wins; a third from 09:00 by another
    // application is already gone by now.
    return std::ranges::min(invitations, {}, &FBInviteData::createdTimeParsed);
}

// Accepts letters, digits, hyphens and underscores, so "42_a" passes while "../42" and an empty
// name do not. The character is taken as unsigned because isalnum is undefined for negative
// values.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

void FBHandler::Init(Main& inMain) {
    // Set before the service starts, because OnInitComplete already uses it.
    main = &inMain;
    // The callback holds a plain pointer to this handler, which must therefore outlive it. The
    // email permission is what lets GetProfile ask for the address.
    Orvel::Facebook().Init(std::bind_front(&FBHandler::OnInitComplete, this), {"public_profile", "email"});
}

void FBHandler::OnInitComplete(bool isLoggedIn, const std::string& userId) {
    if (isLoggedIn) ProcessLogin(userId);
    // The cloud save is initialized whether or not the player is logged in, and doesn't wait for
    // the profile to arrive.
    main->gameSupport->socialHandler->cloudSaveHandler->Init(main, isLoggedIn, userId);
}

bool FBHandler::HasInternet() const {
    if (!main->internetAvailable) main->gameManager->ui->QueuePopup(PopupState::NoInternet);
    return main->internetAvailable;
}

bool FBHandler::CanTalk() const {
    // The connection is checked first, so an offline player sees the popup alone and not the login
    // alert as well.
    if (!HasInternet()) return false;
    if (!IsLoggedIn()) main->gameSupport->nativeWrapper->ShowAlert("Not Logged In", "FB is not logged in");
    return IsLoggedIn();
}

Task<> FBHandler::Login() {
    if (!HasInternet() || !co_await Orvel::Facebook().Login()) co_return;
    const std::string userId = Orvel::Facebook().GetUserId();
    const auto link = co_await Orvel::Social().LinkFacebookAccount(userId, Orvel::Facebook().GetAccessToken());
    // The outcome of linking is passed on even if it failed; the cloud save handler decides by the
    // status.
    co_await main->gameSupport->socialHandler->cloudSaveHandler->ProcessCloudSave(link.status, link.data);
    // Not awaited: the invitations are settled without waiting for the profile and the picture.
    ProcessLogin(userId);
    co_await SettleInvitations();
}

Task<> FBHandler::SettleInvitations() {
    const SocialAnswer answer = co_await Get("/me/apprequests");
    // Nothing is credited or deleted after an error, so the invitations remain for a later login.
    if (!answer.error.empty()) co_return;
    const std::vector<FBInviteData> invitations = FromJson<FBInviteDataWrapper>(answer.rawText).data;
    // At most one invitation is credited. The search works on a copy, which leaves the full list
    // for the deletion below.
    if (const auto first = EarliestInvitation(invitations)) {
        main->gameSupport->onlineHandler->ServerAddReferral(first->data, first->to.id);
    }
    // Deletes every invitation in the answer, not just the credited one, so that a later login
    // doesn't credit them again.
    for (const FBInviteData& invitation : invitations) Orvel::Facebook().API("/" + invitation.id, GraphMethod::Delete);
}

Task<> FBHandler::ProcessLogin(std::string userId) {
    // Must come first, since KeepPicture names the file after it. The id is taken by value because
    // this coroutine can outlast the caller's string.
    profile.userID = userId;
    co_await GetProfile();
    co_await GetProfilePictureFor(userId);
    co_await GetLikeFBPage();
}

void FBHandler::Logout() {
    Orvel::Facebook().Logout();
}

bool FBHandler::IsLoggedIn() const {
    return Orvel::Facebook().IsLoggedIn();
}

bool FBHandler::IsProcessingFB() const {
    return Orvel::Facebook().processingFB;
}

Task<> FBHandler::GetProfile() {
    if (!CanTalk()) co_return;
    const SocialAnswer answer = co_await Get("/me?fields=first_name,last_name,email");
    if (!answer.error.empty()) co_return;
    profile.firstName = answer.values.at("first_name");
    profile.lastName = answer.values.at("last_name");
    // The names must be in the answer, but the email may be missing; then profile keeps the one it
    // had.
    profile.email = answer.values.value("email", profile.email);
}

Task<> FBHandler::GetProfilePictureFor(std::string userId) {
    if (!CanTalk()) co_return;
    // The second argument is used for both sides. For user 42 the path is
    // "42/picture?width=125&height=125".
    const SocialAnswer answer = co_await Get(Format("{0}/picture?width={1}&height={1}", userId, PICTURE_SIDE));
    // An answer can lack an error and still have no texture, and the next line needs one.
    if (!answer.error.empty() || !answer.texture) co_return;
    const std::string jpeg = answer.texture->Pixels().EncodeJpeg();
    KeepPicture(jpeg);
    // The upload goes under the Nakama id, so it takes place even when KeepPicture refuses the
    // Facebook id as a file name.
    co_await main->gameSupport->socialHandler->UploadProfilePic(jpeg, Orvel::Social().GetNakamaId());
}

void FBHandler::KeepPicture(const std::string& jpeg) const {
    // The id comes from outside, and must not lead out of the folder.
    if (!IsPlainName(profile.userID))
        return Log::Warning("The profile picture is not kept: the user id is no file name.");
    // User 42 gets "42_.jpg". The name comes from profile, not from the id the picture was
    // requested for.
    WriteFile(Activity::Instance().PersistentDataPath() / (profile.userID + "_.jpg"), jpeg);
}

Task<bool> FBHandler::GetLikeFBPage() {
    if (!CanTalk()) co_return false;
    const std::string pageId = AppConfig::Instance().GetFacebookPageId();
    const SocialAnswer answer = co_await Get("/me/likes/" + pageId);
    // The answer is parsed only if there was no error. The page counts as liked when its own id is
    // among the returned entries.
    co_return answer.error.empty() &&
        std::ranges::count(FromJson<FBPageWrapper>(answer.rawText).data, pageId, &FBPage::id) > 0;
}

Task<std::vector<std::string>> FBHandler::GetFriends() {
    if (!CanTalk()) co_return {};
    const SocialAnswer answer = co_await Get("me/friends");
    if (!answer.error.empty()) co_return {};
    // Only the ids are kept from the entries; an error before this gives the same empty list as
    // having no friends.
    co_return Util::ToArray(FromJson<FBFriendListWrapper>(answer.rawText).data,
                            [](const FBInviteDataDetail& user) { return user.id; });
}

Task<> FBHandler::GetFriendsProfilePicture() {
    // Tests the connection and the login directly, because CanTalk would bring up a popup or an
    // alert.
    if (main->internetAvailable && IsLoggedIn()) co_await Get("/me/friends?fields=name,picture");
}

Task<> FBHandler::InviteFriends() {
    if (!CanTalk()) co_return;
    co_await Orvel::Facebook().InviteAppRequest(Orvel::Copy().GetCopy(CopyEnum::FACEBOOK_INVITE_MESSAGE),
                                                Orvel::Social().GetNakamaId());
}

Task<> FBHandler::Share(std::string url) {
    if (CanTalk()) co_await Orvel::Facebook().Share(url, "", "Share Title", "Share Description");
}

Task<> FBHandler::ResetFBPermission() {
    // Deleting this Graph API edge withdraws the permissions that the player granted to the game.
    if (CanTalk()) co_await Orvel::Facebook().API("me/permissions", GraphMethod::Delete);
}

}  // namespace gb
