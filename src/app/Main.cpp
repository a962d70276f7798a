/*
 * Ties the game to the engine's life cycle: creation, frame ticks, pause, resume and quit.
 * OnCreate hooks up the signals and starts GameSupport, which later calls Load, sets initialized
 * and finally calls InitGameplay. Until initialized is set, the tick and the pause, resume and
 * quit handlers return at once; gameReady further guards what needs live managers. Leaving the
 * game goes through SuspendGame, which closes the session and then saves.
 */
#include "app/Main.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/popups/NoInternetPopup.h"
#include "app/save/SaveDataManager.h"
#include "app/time/TimeManager.h"
#include "app/ui/UIManager.h"
#include "debug/DebugHandler.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "online/inbox/InboxManager.h"
#include "services/config/FirebaseHandler.h"
#include "services/notifications/NotificationHandler.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

GB_COMPONENT(Main);

namespace {

constexpr int FRAME_RATE = 60;
/// Width over height.
constexpr float TALL_SCREEN_ASPECT = 0.56f;
constexpr float TALL_TOP_INSET = 70;
constexpr float TALL_BOTTOM_INSET = 30;

}  // namespace

Main::Main() = default;
Main::~Main() = default;

void Main::OnCreate() {
    Object()->name = "Main";
    Screen::SetTargetFrameRate(FRAME_RATE);
    Input::SetMultiTouch(false);
    Parameter::ResetTunables();
    FitScreen();

    // The engine may raise these long before the save is loaded, which is why each handler tests
    // initialized for itself.
    Engine::Instance().onPause.Listen(this, [this](bool isPause) { isPause ? OnPause() : OnResume(); });
    Engine::Instance().onQuit.Listen(this, [this] { OnQuit(); });
    Activity::Instance().onMessage.Listen(
        this, [this](const std::string& callback, const std::string& val) { OnNativeMessage(callback, val); });

    debugHandler = std::make_unique<DebugHandler>();
    gameSupport = std::make_unique<GameSupport>();
    gameSupport->Init(*this, [this](const std::string& val) { OnInternetAvailabilityChanged(val); });
    WatchSaves();
}

void Main::FitScreen() {
    // A 1080 by 2340 screen gives about 0.46 and counts as tall; 1080 by 1920 gives 0.5625 and
    // does not.
    iPhoneX = Screen::Width() / Screen::Height() <= TALL_SCREEN_ASPECT;
    mainCanvas->matchHeight = iPhoneX ? 0 : 1;
    if (!iPhoneX) return;
    // The horizontal offsets are kept. The top inset is negative because the upper offset is
    // measured from the top anchor, and moving the edge down lowers it.
    contentContainer->SetOffsets({contentContainer->OffsetMin().x, TALL_BOTTOM_INSET},
                                 {contentContainer->OffsetMax().x, -TALL_TOP_INSET});
}

void Main::WatchSaves() {
    Orvel::Save().onWriteFailed.Listen(this, [this] {
        gameSupport->nativeWrapper->ShowAlert("Not saved", "Your progress could not be saved. Is the disk full?");
    });
    Orvel::Save().onDamaged.Listen(this, [this](const std::string& key, bool wasRestored) {
        // Damage to other records, such as the tracking data, is not worth an alert to the player.
        if (key != Parameter::USERDATA_KEY) return;
        const std::string outcome = wasRestored ? "The last good copy was loaded instead." : "A new game begins.";
        gameSupport->nativeWrapper->ShowAlert("Damaged save",
                                              "Your save could not be read, and has been kept aside. " + outcome);
    });
}

void Main::OnUpdate() {
    if (!initialized) return;
    gameSupport->Update(Time::Delta());
    gameManager->DoUpdate(Time::Delta());
}

void Main::Load() {
    // Nothing stored means a new player, who starts from a default record. Init learns which case
    // it is, along with the app's version.
    std::optional<UserData> stored = Orvel::Save().GetData<UserData>(Parameter::USERDATA_KEY);
    firstTimePlaying = !stored;
    userData = std::move(stored).value_or(UserData());
    userData.Init(firstTimePlaying, gameSupport->nativeWrapper->GetAppVersion());
}

void Main::Save() {
    // Call only after Load, or the default record would replace the player's own. Only the user's
    // record asks for a backup.
    Orvel::Save().SetData(Parameter::USERDATA_KEY, userData, SaveDataManager::Backup::Keep);
    Orvel::Save().SetData(Parameter::TRACKINGDATA_KEY, gameSupport->trackingHandler->trackingData);
}

void Main::InitGameplay() {
    // Read first and kept, because OnReceivedLocalNotification clears it in the wrapper and the
    // session tracking below still needs it.
    const int reminderType = gameSupport->nativeWrapper->GetLaunchedFromLocalNotificationType();
    gameSupport->firebaseHandler->RequestPushNotifPermission();
    if (reminderType != 0) OnReceivedLocalNotification(std::to_string(reminderType));
    // These steps wait until now because the online configuration is fetched after Load. Clearing
    // the flag keeps them from being applied twice.
    if (firstTimePlaying) {
        userData.InitWithOnlineConfig(gameConfig);
        gameSupport->trackingHandler->TrackNewPlayer();
        firstTimePlaying = false;
    }
    gameSupport->trackingHandler->TrackSessionBegin(reminderType != 0);
    gameManager->Init(*this);
}

void Main::ShowNoInternetPopup(Action retryCallback) {
    if (noInternetPopup) return;
    noInternetPopup = gameManager->ui->noInternetPopupPrefab->Instantiate<NoInternetPopup>(mainCanvas->Object());
    noInternetPopup->InitWithoutState(*this);
    noInternetPopup->ShowWithoutGameState(std::move(retryCallback));
}

void Main::FailToStart(const std::string& reason) {
    Log::Error("The game cannot start: {}", reason);
    // Makes the next click on an alert quit the game, so it is set before the alert can be
    // answered.
    hasFailed = true;
    gameSupport->nativeWrapper->ShowAlert("Cannot start",
                                          "The game's files could not be loaded: " + reason + ". Your save is safe.");
}

void Main::OnPause() {
    if (!initialized) return;
    gameManager->ApplicationPause(true, false);
    // Written before SuspendGame, whose save includes the tracking data. The time manager can be
    // asked only once the game is ready.
    if (gameReady) gameSupport->trackingHandler->trackingData.pauseTimestamp = gameManager->time->Now();
    // Under an ad or a share sheet the player has not left, so the session stays open and no
    // reminders are scheduled.
    if (!gameSupport->HasAnyProcess()) SuspendGame();
}

void Main::OnResume() {
    if (!initialized) return;
    // Copied before the flag is cleared, since ApplicationPause needs it afterwards.
    const bool isFromBackground = gameSupport->nativeWrapper->IsFromBackground();
    if (isFromBackground) {
        gameSupport->nativeWrapper->ClearFromBackgroundFlag();
        Orvel::Inbox().SyncInbox();
    }
    gameManager->ApplicationPause(false, isFromBackground);
    if (gameReady) gameSupport->trackingHandler->OnResume(gameManager->time->Now());
    // The player is back, so the reminders scheduled on suspending no longer apply.
    gameSupport->notificationHandler->CancelAllLocalNotification();
}

void Main::OnQuit() {
    if (initialized) SuspendGame();
}

void Main::SuspendGame() {
    if (gameReady) {
        gameSupport->trackingHandler->TrackSessionEnd();
        gameSupport->trackingHandler->TrackGameEnded();
        gameSupport->notificationHandler->ScheduleLocalNotification();
        gameManager->SuspendGame();
    }
    // Last, so that changes made while closing the session are stored too. It also runs before the
    // managers are ready, as the user's record is already loaded by then.
    Save();
}

}  // namespace gb
