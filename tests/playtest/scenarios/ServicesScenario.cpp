/*
 * Plays one long scenario through consent, analytics, ads, reminders, push messages and the social
 * network, judging much of it by the journal that the desktop services write. It uses two data
 * folders in turn, one for a player who is asked for consent and one for a player who is not. On
 * the second folder the steps build on each other: the configuration served early on decides which
 * reminders and ads the later steps find, so their order matters.
 */
#include "app/audio/AudioManager.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "engine/audio/AudioSource.h"
#include "localserver/LocalServer.h"
#include "online/social/SocialManager.h"
#include "platform/desktop/AlertDialog.h"
#include "platform/desktop/DesktopActivity.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Online.h"
#include "services/ads/AdsHandler.h"
#include "services/config/FirebaseHandler.h"
#include "services/consent/GDPRPrefab.h"
#include "services/social/FacebookManager.h"

namespace gb {
namespace {

// The data folder stays the same, so the new run finds what the last one stored.
void Restart(Playtest& test) {
    test.QuitGame();
    test.StartGame();
    WaitUntilReady(test);
    test.Wait(1);
}

/// Once what has just opened has come to rest.
void ShotAtRest(Playtest& test, const std::string& name) {
    test.Wait(0.5);
    test.Shot(name);
}

// Walks through the consent panels, going back once, and ends with advertising allowed and the
// other switch off. The game must be waiting at the first panel.
void RefuseAnalytics(Playtest& test, Player& player) {
    test.WaitFor("the consent panel", [] { return Player::Find("PanelIntroduction"); });
    ShotAtRest(test, "consent-introduction");
    player.Tap("PanelIntroduction/policyButtons");
    // Compares the whole list, so a second opened link would fail as well.
    test.Check(test.opened == std::vector{AppConfig::Instance().GetPrivacyPolicyLink()}, "the link opens the policy");
    player.Tap("detailButton");
    ShotAtRest(test, "consent-detail");
    player.Tap("settingButton");
    // The button is named after the state it shows, so tapping OthersOn turns that switch off.
    player.Tap("OthersOn");
    ShotAtRest(test, "consent-setting");
    player.Tap("confirmButton");
    ShotAtRest(test, "consent-limited");
    player.Tap("backToSettingButton");
    // Turns advertising off and on again, which leaves it allowed when the choice is confirmed.
    player.Tap("AdvertisementOn");
    player.Tap("AdvertisementOff");
    player.Tap("confirmButton");
    // Confirming is not enough: the start goes on only when the last panel is closed.
    test.Check(!test.Game().initialized, "the start waits for the answer");
    player.Tap("PanelDataLimited/closeButton");
    WaitUntilReady(test);
    const GDPRData& consent = Orvel::GDPR().data;
    test.Check(
        !consent.analyticsEnabled && !consent.supportEnabled && consent.advertisingEnabled && consent.facebookEnabled,
        "the one switch turned off analytics and support, and nothing else");
}

void StartInEurope(Playtest& test, Player& player) {
    test.host.country = "DE";
    test.StartGame();
    RefuseAnalytics(test, player);
    test.ExpectError("a trial error");
    // Logged on purpose, to see below that without consent it does not reach errors.log.
    Log::Error("a trial error");
    test.Background(1);
    test.Check(JournalLines(test, "analytics").empty(), "analytics records nothing");
    test.Check(!std::filesystem::exists(test.host.dataFolder / "errors.log"), "no error is reported");
    test.Check(JournalEvents(test, "social", "session_end").at(0).at("advertiser_tracking") == false,
               "advertiser tracking is off");
    test.QuitGame();

    // Same folder, so the stored refusal is what makes the panel come up again. The refused run
    // recorded no analytics, hence exactly one session_begin over both runs.
    test.StartGame();
    player.Tap("PanelIntroduction/acceptButton");
    WaitUntilReady(test);
    test.Check(JournalEvents(test, "analytics", "session_begin").size() == 1,
               "a player who is asked again can allow it");
    Restart(test);
    test.Check(Orvel::GDPR().IsGDPRPrefabDestroyed(), "who allows everything is not asked again");
    test.QuitGame();
}

void StartElsewhere(Playtest& test) {
    test.host.country = "US";
    test.StartGame();
    WaitUntilReady(test);
    test.Wait(2);
    test.Check(Orvel::GDPR().IsGDPRPrefabDestroyed() && Orvel::GDPR().data.AllowsEverything(), "nothing is asked");
    // The journal spans all runs on a folder, but this folder is new, so one line means once in
    // this run.
    for (const char* event : {"ab_cohort", "session_begin", "gameplay_ready"}) {
        test.Check(JournalEvents(test, "analytics", event).size() == 1, std::string(event) + " is recorded once");
    }
    test.Check(JournalEvents(test, "publisher", "new_player").size() == 1, "the publisher hears of the new player");
    // No configuration has been served yet, so the ads seen later come from the ones served below.
    test.Check(JournalLines(test, "ads").empty(), "the shipped configuration asks for no ad");
}

void TakeServedConfig(Playtest& test) {
    // The server takes this up at the next start, hence the restart. The 600 seconds are for
    // SuspendAndResume, the ad switches for the banner here and for WatchAds.
    ServeConfig(test, "onlineConfig", R"({"localNotificationConfig": {"twoHourNotifInSecond": 600},
        "adsConfig": {"footerBannerAdsEnabled": true, "interstitialAdsEnabled": true, "watchVideoEnabled": true}})");
    Restart(test);
    test.Check(Player::Find("FooterBanner"), "the served configuration brings a banner");
    test.QuitGame();

    // The server now offers an empty configuration, so a banner in the next run can only come from
    // the cached one.
    ServeConfig(test, "onlineConfig", "{}");
    test.StartGame();
    // The server must go down after the connection is made but before the configuration is
    // fetched. Stopped earlier, it would break the connection instead of the listing.
    test.WaitFor("the connection", [&] { return test.Game().initialized; });
    test.Host().Server()->Stop();
    test.Wait(10);
    test.Host().Server()->Start();
    WaitUntilReady(test);
    test.Check(!SupportOf(test).firebaseHandler->IsOnlineConfigRetrieved(), "the listing failed");
    test.WaitFor("the cached configuration to bring the banner", [] { return Player::Find("FooterBanner"); });
    test.Wait(1);
    ShotAtRest(test, "ad-banner");
    SupportOf(test).adsHandler->SetBannerVisibility(false);
    test.Check(!Player::Find("FooterBanner"), "the banner can be hidden");
}

void SuspendAndResume(Playtest& test) {
    // A reference to the live list, so the check after the resume sees it emptied.
    const auto& reminders = test.Host().Device().Reminders().Scheduled();
    Engine::Instance().SetPaused(true);
    std::vector<int64_t> delays;
    delays.reserve(reminders.size());
    for (const auto& reminder : reminders) delays.push_back((reminder.dueAt - Time::UtcMilliseconds()) / 1000);
    // The first delay is the configured 600 seconds, still in force through the cache. The others
    // are 8, 24 and 72 hours.
    test.Check(delays == std::vector<int64_t>{600, 28800, 86400, 259200},
               "a suspend schedules the four configured reminders");
    Engine::Instance().SetPaused(false);
    test.Check(reminders.empty(), "a resume cancels them");
    WaitForNoPopup(test);
}

void WatchAds(Playtest& test, Player& player) {
    AdsHandler& ads = *SupportOf(test).adsHandler;
    // Asks anew on each call, as the current music can change or be missing.
    const auto hearsMusic = [] { return Orvel::Audio().currentBGM && Orvel::Audio().currentBGM->IsPlaying(); };
    test.WaitFor("the music", hearsMusic);

    ads.ShowInterstitial();
    ShotAtRest(test, "ad-interstitial");
    test.Check(!hearsMusic() && SupportOf(test).HasAnyProcess(), "the game stands aside for the interstitial");
    player.Tap("Interstitial/closeButton");
    test.WaitFor("the music after the interstitial", hearsMusic);

    // The first round closes the video early, the second watches it to its end. The text collected
    // from the callbacks also checks their order: the payment has to come before the closing.
    for (const bool watchesAll : {false, true}) {
        // The first round uses up a video, so the second has to wait for another to load.
        test.WaitFor("a video", [&] { return ads.IsAdsAvailable(AdsType::RewardedVideo); }, 5);
        std::string heard;
        ads.ShowRewardedVideo(
            "playtest", [&] { heard += "shown "; }, [&] { heard += "paid "; }, [&] { heard += "closed"; });
        // Long enough for the video to be under way, yet short of its end, which is awaited below.
        test.Wait(1.5);
        test.Check(!hearsMusic(), "the music pauses for the video");
        if (watchesAll) {
            test.Shot("ad-rewarded");
            test.WaitFor("the video's end", [] { return Player::Find("whenFinished"); });
            ShotAtRest(test, "ad-rewarded-end");
        }
        player.Tap(watchesAll ? "RewardedVideo/actionButton" : "RewardedVideo/closeButton");
        test.WaitFor("the music after the video", hearsMusic);
        test.Check(heard == (watchesAll ? "shown paid closed" : "shown closed"),
                   "only a whole video pays, but it was: " + heard);
    }
}

void ReceiveGift(Playtest& test, Player& player) {
    Json gift{{"giftID", "spring"}, {"gift", "5"}, {"title", "A present"}, {"body", "For you"}};
    // Both messages carry the same giftID in different files with different bodies, so only the id
    // can mark the second as a repeat.
    SendPush(test, "1", gift);
    gift["body"] = "Still for you";
    SendPush(test, "2", gift);
    test.Check(ReadAlert(test, player).ends_with("Gift 5"), "the gift is handed out");
    test.Wait(3);
    test.Check(!Player::Find<AlertDialog>(), "a second message for the same gift is dropped");
    // Shows that the handled id is remembered on disk and not just by the running game.
    Restart(test);
    SendPush(test, "3", gift);
    test.Wait(3);
    // The empty inbox proves that the message was taken in. Without it, a message not yet read
    // would pass as one that was dropped.
    test.Check(is_empty(test.Host().Services().backend.Inbox()) && !Player::Find<AlertDialog>(),
               "so is one after a restart");
}

void UseSocialNetwork(Playtest& test, Player& player) {
    FacebookManager& social = Orvel::Facebook();
    // The task stays open while the test taps through the dialog; Answer then gives its result.
    Task<bool> login = social.Login();
    player.Tap("Login/cancelButton");
    test.Check(!Answer(test, login) && !social.IsLoggedIn() && !social.processingFB, "a login can be cancelled");

    login = social.Login();
    player.Tap("Login/Bo");
    // This dialog takes one account, so ticking Ada replaces Bo. The invitation below takes
    // several, so there both ticks count.
    player.Tap("Login/Ada");
    ShotAtRest(test, "social-login");
    test.Check(SupportOf(test).HasAnyProcess(), "the dialog counts as work in progress");
    player.Tap("Login/confirmButton");
    test.Check(Answer(test, login) && social.GetUserId() == "2001", "the account ticked last is logged in");

    const Task<FBInviteResult> invite = social.InviteAppRequest("Come and build a robot with me!", "sender");
    player.Tap("Invite/Bo");
    player.Tap("Invite/Dex");
    ShotAtRest(test, "social-invite");
    player.Tap("Invite/confirmButton");
    test.Check(Answer(test, invite).newInvitedCount == 2, "two friends are invited");

    // First the dialog is left with Escape, then the link is posted, and the answer must follow
    // suit.
    for (const bool posts : {false, true}) {
        const Task<bool> share = social.Share("https://gearbout.example/play", "", "", "");
        ShotAtRest(test, "social-share");
        posts ? player.Tap("Share/confirmButton") : player.PressKey(Key::Escape);
        test.Check(Answer(test, share) == posts, "a link is shared only when it is posted");
    }

    // Noted before the switch, since the session made with the social token must belong to a
    // different account.
    const std::string deviceAccount = Orvel::Social().GetNakamaId();
    test.Check(Answer(test, Orvel::Social().CheckAndInitializeSession(true)) == SocialStatusCode::Success &&
                   Orvel::Social().GetNakamaId() != deviceAccount,
               "the game server takes the social network's token");
}

// The base folder is kept aside because host.dataFolder is replaced twice. A folder for each
// country makes the second player a new one with an empty journal.
void Services(Playtest& test, Player& player) {
    const std::filesystem::path folder = test.host.dataFolder;
    test.host.dataFolder = folder / "europe";
    StartInEurope(test, player);

    test.host.dataFolder = folder / "elsewhere";
    StartElsewhere(test);
    TakeServedConfig(test);
    SuspendAndResume(test);
    WatchAds(test, player);
    ReceiveGift(test, player);
    UseSocialNetwork(test, player);
    test.report["journalBytes"] = file_size(test.Host().Services().journal.Path());
}

GB_SCENARIO("services", Services);

}  // namespace
}  // namespace gb
