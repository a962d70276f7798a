/*
 * Fills the debug panel's tabs for the device's services: native alerts and sign-in, video, copy,
 * sharing, haptics, popups and sound. Most buttons pass straight on to a service, and results that
 * need showing appear in a native alert. Playing a video and taking a screenshot last longer than
 * a press, so they run as routines started on main. Two things are shared between entries: the
 * video screen, which is made at the first play and then reused, and the screenshot file, which
 * one button writes and the share buttons send.
 */
#include "debug/commands/DeviceTabs.h"

#include "app/audio/AudioManager.h"
#include "app/config/AppConfig.h"
#include "app/device/VideoManager.h"
#include "debug/DebugHandler.h"
#include "debug/console/DebugConsole.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/flow/Wait.h"
#include "engine/scene/Template.h"
#include "services/share/ShareHandler.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

/// A tester serves two videos of their own here. The content build makes dummy.mp4.
constexpr char SAMPLE_VIDEO_A[] = "http://localhost:8000/a.mp4";
constexpr char SAMPLE_VIDEO_B[] = "http://localhost:8000/b.mp4";
constexpr char WEB_SITE[] = "https://gearbout.example";

// The one place that names the file, so that TakeScreenshot and the share buttons agree on it. A
// screenshot has to be taken before there is a new picture to share.
std::filesystem::path ScreenshotFilePath() {
    return Activity::Instance().PersistentDataPath() / "testShare.png";
}

}  // namespace

void DeviceTabs::AddRemoteClient() {
    BeginTab("REMOTE CLIENT");
    panel.AddDropdown("Dropdown Test", {"DEBUGTestDropdown", [this](int index) { remoteDropdown = index; }},
                      {"Opt 1", "Opt 2", "Opt 3"}, 0, tab);
    // The getter is given no handler name. AddText keeps a reference to remoteInput, which is why
    // the text is a member and not a local.
    AddText("Input Test", "DEBUGTestInput", "", remoteInput);
}

void DeviceTabs::AddMisc() {
    // Bound once here and captured by reference below, so the wrapper must outlive the panel's
    // entries.
    NativeWrapper& native = Native();
    BeginTab("MISC");
    AddButton("Toggle Console", "DEBUGToggleConsole", [this] { main.debugHandler->debugConsole->SetVisibility(true); });
    AddButton("Test Log", "DEBUGTestLog", [] {});
    panel.AddSlider("Set Delta 1", {"Delta1Test", [this](float value) { delta1 = value; }}, 0, 100, 70, tab);
    // The desktop's ads are the house's own, with no mediation and so no debugger of it to open.
    AddButton("ShowMediationDebugger", "DEBUGShowMediationDebugger", [] {});
    AddButton("Toggle Debug", "DEBUGToggleDebug", [this] { panel.ToggleDebug(); });
    AddButton("Toggle EventSystem", "DEBUGToggleEventSystem", [this] { panel.ToggleEventSystem(); });
    AddButton("Toggle DeviceInfo", "DEBUGToggleDeviceInfo", [this] { panel.ToggleDeviceInfo(); });
    AddButton("Show Alert", "DEBUGShowAlert", [&native] { native.ShowAlert("Test", "Showing Alert"); });
    // An Action returns nothing, so the answer is shown in an alert.
    AddButton("Is App Installed", "DEBUGIsAppInstalled", [&native] {
        native.ShowAlert("APP", native.IsAppInstalled(AppURLSchemeType::Twitter) ? "Installed" : "Not installed");
    });
    AddButton("Google/GameCenter Sign In", "DEBUGPlatformServiceSignIn",
              [&native] { native.SignInToPlatformService(false); });
    AddButton("Google/GameCenter Sign Out", "DEBUGPlatformServiceSignOut",
              [&native] { native.SignOutPlatformService(); });
    AddButton("Show Leaderboard", "DEBUGPlatformServiceShowLeaderboard", [&native] { native.ShowLeaderboard(); });
    AddButton("Show Achievement", "DEBUGPlatformServiceShowAchievement", [&native] { native.ShowAchievement(); });
    AddButton("Unlock Achievement", "DEBUGPlatformServiceUnlockAchievement",
              [&native] { native.UnlockAchievement(""); });
    AddButton("Reset All Achievements", "DEBUGPlatformServiceResetAllAchievements",
              [&native] { native.ResetAllAchievements(); });
    AddButton("Show Helpshift FAQ", "DEBUGShowHelpshiftFAQ", [this] { Support().trackingHandler->ShowFAQs(); });
    AddButton("Show Helpshift Conversations", "DEBUGShowHelpshiftConversations",
              [this] { Support().trackingHandler->ShowConversations(); });
    AddButton("Rate App", "DEBUGRateApp", [&native] { native.RateApp(); });
    // The store's address is asked for at the press, not when the tab is built.
    AddButton("Go To Store", "DEBUGGoToStore",
              [] { Activity::Instance().OpenUrl(AppConfig::Instance().GetStoreURL()); });
    // Shows the number just as GetStorageSize returns it, with no unit added.
    AddButton("Get Storage Size", "DEBUGGetStorageSize",
              [&native] { native.ShowAlert("Available Storage", FormatOne(native.GetStorageSize())); });
}

void DeviceTabs::AddVideo() {
    BeginTab("VIDEO");
    // Videos A and B play only while a tester's server is running; the local one comes from the
    // content folder and needs no server.
    AddButton("Play Video A", "DEBUGPlayVideoA", [this] { PlayVideo(SAMPLE_VIDEO_A); });
    AddButton("Play Video B", "DEBUGPlayVideoB", [this] { PlayVideo(SAMPLE_VIDEO_B); });
    AddButton("Play Video Local", "DEBUGPlayVideoLocal", [this] { PlayVideo(ContentFolder() / "dummy.mp4"); });
    AddButton("Resume Video", "DEBUGResumeVideo", [] { Orvel::Video().ResumeVideo(); });
    AddButton("Pause Video", "DEBUGPauseVideo", [] { Orvel::Video().PauseVideo(); });
    AddButton("Stop Video", "DEBUGStopVideo", [this] {
        Orvel::Video().StopVideo();
        // The screen does not exist until a video has been played, so Stop may be pressed before
        // there is anything to hide.
        if (videoScreen) videoScreen->SetEnabled(false);
    });
}

// Loads the screen from its template at the first call and keeps it in videoScreen. Stopping or
// finishing a video only disables the screen, so later calls skip the loading.
void DeviceTabs::PlayVideo(std::string address) {
    if (!videoScreen) videoScreen = Resources::Load<Template>("Debug/Video")->Instantiate()->GetInChildren<RawImage>();
    // Needed on each play, because the previous video's end or the Stop button left the screen
    // disabled.
    videoScreen->SetEnabled(true);
    // The callback runs when the video has finished, long after this method has returned. It
    // therefore reaches the screen through the member and not through a local.
    main.StartRoutine(Orvel::Video().PlayVideo(main.Object(), std::move(address), videoScreen, [this] {
        videoScreen->SetEnabled(false);
        Native().ShowAlert("Video", "Video Finished playing");
    }));
}

void DeviceTabs::AddCopy() {
    BeginTab("COPY");
    AddButton("Show Copy ENG", "DEBUGShowCopyENG",
              [this] { ShowCopy(LangSupport::EN, "Copy For STR_PN_1DAY(S) in ENG"); });
    AddButton("Show Copy IND", "DEBUGShowCopyIND", [this] { ShowCopy(LangSupport::ID, "STR_PN_1DAY(S) in IDN"); });
}

// The language is changed first because GetCopy takes no language of its own. Nothing here changes
// it back, so the game stays in the language last shown until something else sets it.
void DeviceTabs::ShowCopy(LangSupport language, const std::string& title) {
    Orvel::Copy().ChangeLanguage(language);
    Native().ShowAlert(title, Orvel::Copy().GetCopy(CopyEnum::PN_DAILYNOTIF_1DAY_DESC));
}

void DeviceTabs::AddShare() {
    // Pairs each share target with the message sent to it. A new row gets its button from the loop
    // below.
    constexpr std::pair<ShareType, const char*> TARGETS[] = {
        {ShareType::Instagram, "Share via Instagram"}, {ShareType::Facebook, "Share via Facebook"},
        {ShareType::Twitter, "Share via Twitter"},     {ShareType::Mail, "Share via Mail"},
        {ShareType::Whatsapp, "Share via whatsapp"},   {ShareType::Message, "Share via message"}};
    ShareHandler& share = *Support().shareHandler;
    BeginTab("SHARE");
    AddButton("Send Mail", "DEBUGSendMail", [&share] { share.SendSupportMail(); });
    AddButton("Take Screenshot", "DEBUGTakeScreenshot", [this] { main.StartRoutine(TakeScreenshot()); });
    for (const auto& target : TARGETS) {
        // Label and handler name both come from EnumName, so what it returns for a ShareType is
        // part of what remote clients send. The target is captured by value, as the table is
        // local; its text is a literal and stays valid.
        AddButton("Share " + EnumName(target.first), "DEBUGShare" + EnumName(target.first),
                  [&share, target] { share.ShareTo(target.first, "Title", target.second, ScreenshotFilePath()); });
    }
    AddButton("Share Link", "DEBUGShareLink", [&share] { share.ShareLink("Test Title", WEB_SITE); });
}

// Waits for the end of the frame so that the picture holds a finished frame. The saving itself is
// a function from the debug handler's settings; where none is set, no file is written.
Routine DeviceTabs::TakeScreenshot() {
    co_await EndOfFrame();
    if (const auto& save = main.debugHandler->settings.saveScreenshot) save(ScreenshotFilePath());
}

void DeviceTabs::AddHaptic() {
    BeginTab("HAPTIC");
    AddButton("Haptic Light", "DEBUGHapticLight", [this] { Native().Haptic(HapticType::HapticType_Light); });
    AddButton("Haptic Medium", "DEBUGHapticMedium", [this] { Native().Haptic(HapticType::HapticType_Medium); });
    AddButton("Haptic Hard", "DEBUGHapticHard", [this] { Native().Haptic(HapticType::HapticType_Hard); });
}

void DeviceTabs::AddTest() {
    UIManager& ui = *Hub().ui;
    BeginTab("TEST");
    AddButton("Show no internet popup", "DEBUGShowPopupNoInternet", [&ui] { ui.QueuePopup(PopupState::NoInternet); });
    // This button and the next queue the same popup and differ only in the last argument, which
    // the second sets to allow stacking.
    AddButton("Show general popup", "DEBUGShowGeneralPopup", [&ui] { ui.QueuePopupFirst(PopupState::General, false); });
    AddButton("Show general popup (allow stacking)", "DEBUGShowGeneralPopupStacking",
              [&ui] { ui.QueuePopupFirst(PopupState::General, true); });
    // Switches from the main menu to the level menu, and from any other state to the main menu:
    // pressed during Gameplay it leads to MainMenu, pressed again to LevelMenu.
    AddButton("Change game state", "DEBUGChangeGameState", [&ui] {
        ui.ChangeState(ui.currentState == GameState::MainMenu ? GameState::LevelMenu : GameState::MainMenu);
    });
}

void DeviceTabs::AddAudio() {
    BeginTab("AUDIO");
    // This handler name lacks the DEBUG prefix that the others here mostly have; remote clients
    // send it as it stands.
    AddButton("Mute/Unmute", "ToggleSound", [] { Orvel::Audio().ToggleAudio(); });
}

}  // namespace gb
