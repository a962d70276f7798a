/*
 * Runs the start-up as a chain of routines, from platform sign-in to the hand-over to gameplay.
 * Init makes every handler at once, but most are initialised only after the server has answered,
 * consent is settled and the save is loaded. A failed connection ends the chain until the player
 * retries, and unusable game files end it for good. Main's flags carry the progress:
 * platformServiceFinished lets the chain go on, and initialized opens Main's update, pause and
 * quit handling.
 */
#include "app/GameSupport.h"

#include "app/Main.h"
#include "app/framework/AppManager.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/FBHandler.h"
#include "services/ads/AdsHandler.h"
#include "services/config/FirebaseHandler.h"
#include "services/consent/GDPRManager.h"
#include "services/notifications/NotificationHandler.h"
#include "services/share/ShareHandler.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

/// Seconds.
constexpr float CONFIG_TIME_LIMIT = 30;

}  // namespace

GameSupport::GameSupport() = default;
GameSupport::~GameSupport() = default;

void GameSupport::Init(Main& inMain, std::function<void(const std::string&)> onInternetAvailabilityChanged) {
    main = &inMain;
    nativeWrapper = std::make_unique<NativeWrapper>();
    firebaseHandler = std::make_unique<FirebaseHandler>();
    notificationHandler = std::make_unique<NotificationHandler>();
    trackingHandler = std::make_unique<TrackingHandler>();
    adsHandler = std::make_unique<AdsHandler>();
    fbHandler = std::make_unique<FBHandler>();
    shareHandler = std::make_unique<ShareHandler>();
    socialHandler = std::make_unique<SocialHandler>();
    onlineHandler = std::make_unique<OnlineHandler>();

    AppManager::Instance().Init();
    // Initialised ahead of the other handlers, because the connection state and the sign-in below
    // both go through it.
    nativeWrapper->Init(std::move(onInternetAvailabilityChanged));
    main->internetAvailable = nativeWrapper->IsInternetAvailable();
    main->StartRoutine(Initialize());
}

void GameSupport::Update(float dtSec) {
    notificationHandler->Update(dtSec);
    trackingHandler->Update(dtSec);
    adsHandler->Update(dtSec);
}

bool GameSupport::HasAnyProcess() const {
    return nativeWrapper->nativeAlertShowing || adsHandler->IsShowingAds() || fbHandler->IsProcessingFB() ||
           shareHandler->IsProcessingShare();
}

Routine GameSupport::Initialize() {
    nativeWrapper->SignInToPlatformService(false);
    // Main sets this flag when the sign-in message arrives, for a failure as well as a success.
    co_await Until([this] { return main->platformServiceFinished; });
    co_await Orvel::Facebook().InitFacebookSDK();
    co_await InitializeConnectServer();
}

Routine GameSupport::InitializeConnectServer() {
    bool connected = false;
    // A failed sign-in leaves no id, and the connection is tried all the same. The callback may
    // write to a local by reference because the local lives in this routine's frame, which lasts
    // across the wait.
    co_await Orvel::Social().ConnectServer(main->platformServiceId.value_or(""),
                                           [&](bool result) { connected = result; });
    if (!connected) {
        // The popup of the last failure may still be closing, and would keep a new one from showing.
        co_await Until([this] { return !main->noInternetPopup; });
        main->ShowNoInternetPopup([this] { main->StartRoutine(InitializeConnectServer()); });
        co_return;
    }
    co_await AskForConsent();
    // Stopping here leaves Main uninitialised, so pausing or quitting cannot write an empty record
    // over the save.
    if (!BootUp()) co_return;
    // Comes before InitHandlers, so that the handlers are given a Main whose user data is already
    // filled.
    main->Load();
    InitHandlers();
    AppManager::Instance().FinishInitialize();
    // From here Main ticks the handlers, the ads handler among them, while the wait below goes on.
    main->initialized = true;

    co_await Until([this] { return adsHandler->IsMaxInitialized(); });
    trackingHandler->InitTracking();
    co_await Configure();
    adsHandler->InitAds();
    // Last, because for a new player it applies the online configuration that Configure has just
    // dealt with.
    main->InitGameplay();
}

Routine GameSupport::AskForConsent() {
    // Shared with the callback, so the flag stays valid for whichever of the two lasts longer.
    const auto isKnown = std::make_shared<bool>(false);
    Orvel::GDPR().Init([isKnown] { *isKnown = true; }, main->mainCanvas->Object());
    co_await Until([isKnown] { return *isKnown; });
}

bool GameSupport::BootUp() {
    try {
        AppManager::Instance().BootUp();
        return true;
    } catch (const std::exception& error) {
        main->FailToStart(error.what());
        return false;
    }
}

void GameSupport::InitHandlers() {
    firebaseHandler->Init(*main);
    trackingHandler->Init(*main);
    notificationHandler->Init(*main);
    adsHandler->Init(*main);
    socialHandler->Init(*main);
    fbHandler->Init(*main);
    shareHandler->Init(*main);
    onlineHandler->Init(*main);
}

Routine GameSupport::Configure() {
    firebaseHandler->LoadOnlineConfig();
    // Gives up after the limit: at 0.25 s a frame that is 120 frames. An answer that is already
    // there costs no wait, and InitOnlineConfigs runs in either case.
    for (float waited = 0; !firebaseHandler->onlineConfigRetrieved && waited < CONFIG_TIME_LIMIT;
         waited += Time::Delta()) {
        co_await EndOfFrame();
    }
    firebaseHandler->InitOnlineConfigs();
}

}  // namespace gb
