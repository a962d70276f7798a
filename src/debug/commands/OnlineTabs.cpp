/*
 * Fills the debug panel's tabs for online services: sign-in state, ads, tracking, the social
 * network, crash reports, cloud saves, server calls and tournaments. Simple buttons call a handler
 * directly. Those that need a server's reply start a member coroutine, which awaits the answer and
 * then shows an alert, queues a popup or replaces the player's data. The cloud save coroutines
 * first pass through RequireInternet, and a missing reply or account ends a coroutine early. The
 * forced country is shared by the GDPR check, its input and the reset.
 */
#include "debug/commands/OnlineTabs.h"

#include "app/save/SaveDataManager.h"
#include "debug/DebugHandler.h"
#include "engine/Engine.h"
#include "engine/core/RecordJson.h"
#include "online/cloudsave/CloudSaveHandler.h"
#include "online/inbox/InboxManager.h"
#include "online/leaderboard/LeaderboardHandler.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/FBHandler.h"
#include "platform/MobileBackend.h"
#include "protocol/serverapi.pb.h"
#include "services/ads/AdsHandler.h"
#include "services/config/FirebaseHandler.h"
#include "services/consent/GDPRManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

constexpr char SHARED_VIDEO_PAGE[] = "https://social.gearbout.example/gearbout/videos/1";
/// Pages for the web view, which a tester serves.
constexpr char SOCIAL_PAGE[] = "http://localhost:8000/social";
// Ends in a slash because the device's id and "/1" are appended: an id of abc gives a path of
// survey/abc/1.
constexpr char SURVEY_PAGE[] = "http://localhost:8000/survey/";
constexpr char TEST_PROMO_CODE[] = "TESTCODE";
// Used both to join a tournament and to post to one, so that the two carry the same name.
constexpr char TEST_USER_NAME[] = "Test Username";

}  // namespace

void OnlineTabs::AddFirebase() {
    BeginTab("FIREBASE");
    // Despite the label no on/off state is kept here: each press reports that gameplay is ready.
    AddButton("Toggle IAM Campaign", "DEBUGToggleIAMCampaign",
              [this] { Support().trackingHandler->TrackGameplayReady(); });
    AddButton("Show Push Notif Permission", "DEBUGRequestPushNotifPermission",
              [this] { Support().firebaseHandler->RequestPushNotifPermission(); });
    // Counts as success when the backend has a user id, read anew each time.
    AddInspector("Is Auth Success", [] { return !MobileBackend::Instance().CurrentUserId().empty(); });
}

void OnlineTabs::AddAds() {
    AdsHandler& ads = *Support().adsHandler;
    // Refers to the debug handler's own flag, so the toggle and the inspector below share one
    // value with whatever else reads it. The handler must outlive these entries.
    bool& shouldShow = main.debugHandler->DEBUGShouldShowInterstitial;
    BeginTab("ADS");
    // The member holds what was last asked for, not whether a banner is on screen; the Banner
    // Loaded inspector answers a different question, whether one is available.
    AddButton("Toggle Banner", "DEBUGToggleBanner", [this, &ads] {
        DEBUGShowBanner = !DEBUGShowBanner;
        ads.SetBannerVisibility(DEBUGShowBanner);
    });
    AddInspector("Banner Loaded", [&ads] { return ads.IsAdsAvailable(AdsType::Banner); });
    AddButton("Toggle Interstitial", "DEBUGToggleInterstitial", [&shouldShow] { shouldShow = !shouldShow; });
    // Asks for the ad directly; this lambda does not look at the flag that the button above
    // toggles.
    AddButton("Show Interstitial", "DEBUGShowInterstitial", [&ads] { ads.ShowInterstitial(); });
    AddInspector("Should Show Interstitial", [&shouldShow] { return shouldShow; });
    AddInspector("Interstitial Loaded", [&ads] { return ads.IsAdsAvailable(AdsType::Interstitial); });
    // The three callbacks are empty, so nothing here reacts to how the video ends and no reward is
    // given by this code.
    AddButton("Show Rewarded Video", "DEBUGShowRewardedVideo",
              [&ads] { ads.ShowRewardedVideo("DEBUG", [] {}, [] {}, [] {}); });
    AddInspector("RewardedVideo Loaded", [&ads] { return ads.IsAdsAvailable(AdsType::RewardedVideo); });
}

void OnlineTabs::AddTracking() {
    TrackingHandler& tracking = *Support().trackingHandler;
    BeginTab("TRACKING");
    // Each press sends an event with fixed sample values. The two coin events carry the text
    // DEBUG, the tutorial event does not.
    AddButton("Track Virtual Coin 1", "DEBUGTrackVirtualCoin1",
              [&tracking] { tracking.TrackVirtualItem(TrackingType::VirtualGems, 20, 1, 0, "DEBUG"); });
    AddButton("Track Virtual Coin 2", "DEBUGTrackVirtualCoin2",
              [&tracking] { tracking.TrackVirtualItem(TrackingType::VirtualCoin2, 40, 1, 0, "DEBUG"); });
    AddButton("Track Tutorial", "DEBUGTrackTutorial", [&tracking] { tracking.TrackTutorialStart(0, "TUTORIAL_1", 0); });
}

void OnlineTabs::AddSocialNetwork() {
    FBHandler& network = *Support().fbHandler;
    BeginTab("FB");
    AddButton("FB Login", "DEBUGFBLogin", [&network] { network.Login(); });
    AddButton("FB Logout", "DEBUGFBLogout", [&network] { network.Logout(); });
    AddButton("FB Share", "DEBUGFBShare", [&network] { network.Share(SHARED_VIDEO_PAGE); });
    AddButton("FB Invite", "DEBUGFBInvite", [&network] { network.InviteFriends(); });
    AddButton("FB Get Friends", "DEBUGGetFBFriends", [&network] { network.GetFriends(); });
    AddButton("FB Get Like", "DEBUGGetLike", [&network] { network.GetLikeFBPage(); });
    // The user id is read from the profile at the press, so it belongs to whoever is logged in
    // then.
    AddButton("FB Get Profile Picture", "DEBUGGetProfilePicture",
              [&network] { network.GetProfilePictureFor(network.profile.userID); });
    AddButton("FB Permission Reset", "DEBUGFBPermissionReset", [&network] { network.ResetFBPermission(); });
}

void OnlineTabs::AddCrashReporter() {
    BeginTab("CRASHLYTICS");
    AddButton("Test Exception", "DEBUGTestException", [this] { Support().trackingHandler->TestException(); });
    AddButton("Test Crash", "DEBUGTestCrash", [this] { Support().trackingHandler->TestCrash(); });
}

void OnlineTabs::AddOnline() {
    OnlineHandler& online = *Support().onlineHandler;
    BeginTab("ONLINE");
    // The lambda drops the returned Task at once, as do the three below. The code relies on a Task
    // carrying on without its handle.
    AddButton("Upload CloudSave", "DEBUGUploadCloudSave", [this] { UploadCloudSave(); });
    AddButton("Download CloudSave", "DEBUGDownloadCloudSave", [this] { DownloadCloudSave(); });
    AddButton("Get CloudSave Snapshot", "DEBUGGetCloudSaveSnapshot", [this] { GetCloudSaveSnapshot(); });
    AddButton("Server GetTime", "DEBUGServerGetTime", [this] { ServerGetTime(); });
    AddButton("Server AddReferral", "DEBUGServerAddReferral",
              [this, &online] { online.ServerAddReferral(Support().socialHandler->GetNakamaId(), "DEBUGID"); });
    AddButton("Server ResetReferral", "DEBUGServerResetReferral", [&online] { online.ServerResetReferral(); });
    AddButton("Server GetInbox", "DEBUGServerGetInbox", [] { Orvel::Inbox().SyncInbox(); });
    AddButton("Server ClaimInbox", "DEBUGServerClaimInbox", [] { Orvel::Inbox().Claim(0); });
    AddButton("Server DeleteInbox", "DEBUGServerDeleteInbox", [] { Orvel::Inbox().Delete(0); });
    AddButton("Server ReadInbox", "DEBUGServerReadInbox", [] { Orvel::Inbox().Read(0); });
    AddButton("Server ClaimPromoCode", "DEBUGServerClaimPromoCode",
              [&online] { online.ServerClaimPromoCode(TEST_PROMO_CODE); });
    AddButton("Server LogError", "DEBUGServerLogError",
              [&online] { online.ServerLogError("1.0.0", "TestError", "DummyStack"); });
    AddButton("Open Web View", "DEBUGOpenWebView",
              [&online] { online.ShowWebView(SURVEY_PAGE + Activity::Instance().DeviceUniqueId() + "/1"); });
    AddButton("Open Web View2", "DEBUGOpenWebView2", [&online] { online.ShowWebView(SOCIAL_PAGE); });
    // Sends the country typed into the Force Country entry below, as it stands at the press.
    AddButton("CheckGDPR", "DEBUGCheckGDPR", [this] { Orvel::Online().ServerGetGeolocation(DEBUGForceCountryGDPR); });
    AddText("Force Country", "DEBUGForceGDPR_Setter", "DEBUGForceGDPR_Getter", DEBUGForceCountryGDPR);
    AddButton("Force GDPR Reset", "DEBUGForceGDPRReset", [this] { ForceGDPRReset(); });
}

// Returns whether there is a connection and, if not, also queues the popup, so callers only have
// to stop. It is asked once before the first await; a connection lost later shows up in the reply
// instead.
bool OnlineTabs::RequireInternet() {
    if (!main.internetAvailable) Hub().ui->QueuePopup(PopupState::NoInternet);
    return main.internetAvailable;
}

// The alert appears for success and failure alike, with the result in its text.
Task<> OnlineTabs::UploadCloudSave() {
    if (!RequireInternet()) co_return;
    const bool isUploaded = co_await Support().socialHandler->cloudSaveHandler->UploadCloudSave(
        main.userData, Support().trackingHandler->trackingData);
    Native().ShowAlert("Cloud Save", Format("Upload {0}", isUploaded));
}

// Overwrites the local user and tracking data with the cloud's. Without a connection or a save it
// returns before either is touched.
Task<> OnlineTabs::DownloadCloudSave() {
    if (!RequireInternet()) co_return;
    const auto save = co_await Support().socialHandler->cloudSaveHandler->DownloadCloudSave();
    if (!save) co_return;
    // The downloaded save is const, so FitToGame is given a copy to work on.
    UserData record = save->userData;
    // Must come before InitFromOtherData, because it is given the current user data, which that
    // call then replaces.
    Support().socialHandler->cloudSaveHandler->FitToGame(record, main.userData);
    main.userData.InitFromOtherData(record);
    Support().trackingHandler->trackingData.InitFromOtherData(save->trackingData);
}

// Shows the snapshot stored in an account's metadata and loads nothing into the game. The account
// is found through the social network when logged in there, otherwise it is the player's own.
Task<> OnlineTabs::GetCloudSaveSnapshot() {
    if (!RequireInternet()) co_return;
    std::optional<SocialUserData> account;
    if (Support().fbHandler->IsLoggedIn()) {
        const auto found = co_await Orvel::Social().AccountFBSearch(Support().fbHandler->profile.userID);
        // Takes the first match. A failed or empty search leaves the account unset and the method
        // ends without an alert; it does not fall back to the player's own account.
        if (found.Ok() && !found.data.empty()) account = found.data.front();
    } else {
        account = co_await Support().socialHandler->AccountGet();
    }
    if (!account) co_return;
    if (const auto snapshot = CloudSaveHandler::GetCloudSaveSnapshot(account->metadata)) {
        Native().ShowAlert("Snapshot Data", ToJson(*snapshot));
    }
}

// The reply serves only to tell whether the server answered: silence on success, the popup on
// failure. That is why RequireInternet is not asked first.
Task<> OnlineTabs::ServerGetTime() {
    const auto reply = co_await Support().onlineHandler->ServerGetTime();
    if (!reply) Hub().ui->QueuePopup(PopupState::NoInternet);
}

// Clears the saved data, stores the forced country and asks the game to quit. RemoveAll has to run
// first, or it would wipe the country as well.
void OnlineTabs::ForceGDPRReset() {
    Orvel::Save().RemoveAll();
    Orvel::Save().SetString(GDPRManager::FORCE_COUNTRY_KEY, DEBUGForceCountryGDPR);
    main.initialized = false;
    // Last, so that the stored country and the cleared flag are in place before the game begins to
    // close.
    Engine::Instance().RequestQuit();
}

void OnlineTabs::AddTournament() {
    // Fetches the handler at each press instead of holding on to a pointer. The buttons capture
    // this lambda by value, so it stays valid after the method returns.
    const auto boards = [this] { return Support().socialHandler->leaderboardHandler.get(); };
    BeginTab("TOURNAMENT");
    AddButton("Get Leaderboard", "DEBUGGetLeaderboard",
              [=] { boards()->LeaderboardGet(LeaderboardType::Global, "global", 100, ""); });
    AddButton("Post Leaderboard", "DEBUGPostLeaderboard", [=] { boards()->LeaderboardPost("global", 1000); });
    AddButton("Join Tournament", "DEBUGJoinTournament", [=] { boards()->TournamentJoin(TEST_USER_NAME); });
    AddButton("Post Tournament", "DEBUGPostTournament", [this] { UseOwnTournament(true); });
    AddButton("Get Tournament", "DEBUGGetTournament", [this] { UseOwnTournament(false); });
}

// The tournament's id is not typed in but read from the metadata of the player's account, so
// posting and getting share this path. Without an account or readable metadata nothing is sent.
Task<> OnlineTabs::UseOwnTournament(bool post) {
    const auto account = co_await Support().socialHandler->AccountGet();
    // A missing account is turned into missing metadata, so the single check below covers both.
    const auto metadata = account ? SocialHandler::GetUserMetadataFrom(account->metadata) : std::nullopt;
    if (!metadata) co_return;
    LeaderboardHandler& boards = *Support().socialHandler->leaderboardHandler;
    if (post) {
        // Posts a fixed sample score of 100 under the test name.
        co_await boards.TournamentPost(metadata->tournamentId, 100, TEST_USER_NAME, false);
    } else {
        co_await boards.TournamentGet(metadata->tournamentId, 100, false);
    }
}

}  // namespace gb
