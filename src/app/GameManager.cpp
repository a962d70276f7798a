/*
 * Brings the game's managers to life in two stages and then drives them. Init makes the objects
 * and puts up the loading screen; InitManagers, which needs the server's time, starts them in
 * order of dependence and sets Main's gameReady. That flag gates the frame update and the pause,
 * suspend, connection and back-button handling, so these do nothing during loading or after a
 * failed start. Frame time is gathered in dtBuff and paid out in fixed steps.
 */
#include "app/GameManager.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/db/DBManager.h"
#include "app/device/HapticManager.h"
#include "app/framework/Orvel.h"
#include "app/time/TimeManager.h"
#include "app/ui/UIManager.h"
#include "app/util/RandomManager.h"
#include "battle/arena/StageManager.h"
#include "battle/match/CameraController.h"
#include "battle/match/EncoreManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/ModelFactory.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/scene/ComponentType.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/rewards/MatchRewardManager.h"
#include "garage/rewards/MilestoneManager.h"
#include "online/pvp/PvpManager.h"
#include "online/queries/OnlineManager.h"
#include "online/social/SocialHandler.h"
#include "online/webview/WebView.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialManager.h"

namespace gb {

GB_COMPONENT(GameManager);

// Defined here because the header only forward-declares the managers, and unique_ptr needs their
// full types to delete them.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Init(Main& inMain) {
    main = &inMain;
    userData = &inMain.userData;
    // Needs userData to be set already, since the TimeManager is built on it.
    CreateManagers();
    soundManager->Init(inMain);
    ui->Init(inMain);
    backButtonInteractable = true;
    ui->ChangeState(GameState::LoadingScreen, {true});
}

void GameManager::CreateManagers() {
    soundManager = std::make_unique<SoundManager>();
    tutorial = std::make_unique<TutorialManager>();
    db = std::make_unique<DBManager>(Orvel::Copy());
    time = std::make_unique<TimeManager>(*userData);
    asset = std::make_unique<AssetManager>();
    inventory = std::make_unique<InventoryManager>();
    botManager = std::make_unique<BotManager>();
    milestoneManager = std::make_unique<MilestoneManager>();
    matchRewardManager = std::make_unique<MatchRewardManager>();
    skillUtilities = std::make_unique<SkillUtilities>();
    haptic = std::make_unique<HapticManager>();
    encoreManager = std::make_unique<EncoreManager>();
}

void GameManager::InitManagers(int64_t onlineTime) {
    // Set only after a full success, so a second call cannot start live managers again.
    if (initialized) return;
    try {
        StartManagers(onlineTime);
        // Has to follow StartManagers, as it reads the offline time from the TimeManager and
        // passes it to the match manager.
        AddOfflineTime();
    } catch (const std::exception& error) {
        main->FailToStart(error.what());
        return;
    }
    initialized = true;
    main->gameSupport->trackingHandler->TrackGameplayReady();
    main->gameReady = true;
    userData->updateUser = false;
    ui->ChangeState(stateToGoInInit);
}

void GameManager::StartManagers(int64_t onlineTime) {
    // The order matters: the asset manager loads the bundle that holds the database text, the
    // database is read from that text, and the user's record is then fitted to the database.
    // GetDatabaseText throws when the text cannot be had, which ends the start in InitManagers.
    asset->Init();
    time->Init(onlineTime);
    db->Init(asset->GetDatabaseText());
    userData->FitTo(*db);
    inventory->Init(*this);
    tutorial->Init(*this);
    modelFactory->Init(*asset);
    // Takes three things readied above, so it cannot move ahead of them.
    botManager->Init(*userData, *db, *modelFactory);

    for (auto& random : randomManagers) {
        random = std::make_unique<RandomManager>();
        random->Init();
    }

    offlineMatchManager->Init(*this);
    skillUtilities->DoInit(*this);
    milestoneManager->Init(*this);
    matchRewardManager->Init(*this);
    haptic->Doinit(*this);
    encoreManager->DoInit(*this);
    ui->currencyView->Init(*this);
}

void GameManager::DoUpdate(float dtSec) {
    if (!IsReady()) return;
    dtBuff += dtSec;
    // With an empty buffer, a frame of 0.040 s runs two steps (0.040 to 0.024 to 0.008) and
    // carries 0.008 s into the next frame. A frame shorter than a step may run none.
    while (dtBuff > fixedTimeStep) {
        // Spent first, so that a step that throws is not owed again in every later frame.
        dtBuff -= fixedTimeStep;
        FixedStep();
    }
}

void GameManager::FixedStep() {
    tutorial->DoUpdate(fixedTimeStep);
    offlineMatchManager->DoUpdate(fixedTimeStep);
    haptic->DoUpdate(fixedTimeStep);
    ui->DoUpdate(fixedTimeStep);
    encoreManager->DoUpdate(fixedTimeStep);
    main->gameSupport->socialHandler->pvpManager->DoUpdate(fixedTimeStep);
}

void GameManager::SetStage(StageManager& stage) {
    // Stored before Init, so that the stage can already be reached through this manager while it
    // sets itself up.
    stageManager = &stage;
    stage.Init(*this);
}

void GameManager::AddOfflineTime() {
    offlineMatchManager->SyncMatchTimer(time->offlineDeltaTime);
}

void GameManager::ApplicationPause(bool isPause, bool isFromBackground) {
    // Only a true return from the background goes further. An ad, alert or share sheet of ours
    // closing does not bring up the loading popup.
    if (isPause || !isFromBackground || !IsReady() || main->gameSupport->HasAnyProcess()) return;
    ui->QueuePopup(PopupState::Loading);
}

void GameManager::SuspendGame() {
    if (IsReady() && time->synced) time->SetLastCheck();
}

void GameManager::CheckInternetStatus() {
    // A loading popup already in the queue means the loss is being handled, so a repeated report
    // neither queues another nor moves the last check.
    if (!IsReady() || ui->PopupQueueContains(PopupState::Loading)) return;
    time->SetLastCheck();
    ui->QueuePopup(PopupState::Loading);
}

void GameManager::OnBackButtonPressed() {
    if (!IsReady() || !backButtonInteractable) return;
    // A web page lies over every screen and popup, so it is what the back button closes.
    if (WebView* page = Orvel::Online().webView) {
        page->RequestClose();
    } else if (ui->IsPopupShown()) {
        ui->currentPopup.script->OnBackButtonPressed();
    } else if (ui->currentState != GameState::GameState_Count) {
        ui->currentUI.script->OnBackButtonPressed();
    }
}

Routine GameManager::OnAutoPlay() {
    co_await NextFrame();
}

bool GameManager::IsReady() const {
    // Main ticks this component from the moment its own initialized is set, which is before it
    // calls Init here, so main can still be null.
    return main && main->gameReady;
}

}  // namespace gb
