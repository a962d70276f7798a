/*
 * Runs the debug console and builds the debug panel for the running game. Init creates the console
 * and starts a loop on it that makes one pass a frame. The loop waits for the game to be ready,
 * builds the panel once from groups of tabs, and from then on refreshes it before the console.
 * `main` must be set before the loop starts, since the loop reads it both before and after the
 * panel exists.
 */
#include "debug/DebugHandler.h"

#include "battle/arena/StageManager.h"
#include "debug/commands/BattleTabs.h"
#include "debug/commands/DeviceTabs.h"
#include "debug/commands/OnlineTabs.h"
#include "debug/commands/ProgressTabs.h"
#include "debug/commands/QaSaveTransfer.h"
#include "debug/console/DebugConsole.h"
#include "engine/assets/Resources.h"
#include "engine/flow/Wait.h"
#include "engine/scene/Template.h"

namespace gb {

// Defined here because `tabs` owns DebugTabs objects, which the header only declares; destroying
// them needs the full type.
DebugHandler::DebugHandler() = default;
DebugHandler::~DebugHandler() = default;

void DebugHandler::Init(Main& inMain, DebugSettings inSettings) {
    main = &inMain;
    settings = std::move(inSettings);
    debugConsole = SceneObject::Create("DEBUGConsole")->Add<DebugConsole>();
    debugConsole->StartRoutine(Run());
}

Routine DebugHandler::Run() {
    for (;;) {
        co_await NextFrame();
        if (!panel && main->gameReady) InitGameDebug();
        // A panel built in this pass is refreshed in it too.
        if (panel) Guarded([this] { DoUpdate(); });
        debugConsole->DoUpdate();
    }
}

void DebugHandler::InitGameDebug() {
    panel = Resources::Load<Template>("Debug/Panel")->Instantiate<DebugManager>();
    NativeWrapper& native = *main->gameSupport->nativeWrapper;
    panel->versionStr = native.GetBundleAppVersion();

    // Adds a group to `tabs`, which owns it, and returns it under its own type. The references
    // below stay valid while the vector grows, since each group has its own heap allocation.
    const auto make = [this]<class Tabs>(std::type_identity<Tabs>) -> Tabs& {
        return static_cast<Tabs&>(*tabs.emplace_back(std::make_unique<Tabs>(*main, *panel)));
    };
    auto& progress = make(std::type_identity<ProgressTabs>());
    auto& battle = make(std::type_identity<BattleTabs>());
    auto& device = make(std::type_identity<DeviceTabs>());
    auto& online = make(std::type_identity<OnlineTabs>());
    auto& saves = make(std::type_identity<QaSaveTransfer>());

    // The remote client lists the tabs in this order.
    progress.AddConfig();
    progress.AddTutorial();
    battle.AddCamera();
    battle.AddAI();
    progress.AddInventory();
    device.AddRemoteClient();
    device.AddMisc();
    device.AddVideo();
    saves.AddUserData();
    device.AddCopy();
    online.AddFirebase();
    online.AddAds();
    online.AddTracking();
    online.AddSocialNetwork();
    online.AddCrashReporter();
    device.AddShare();
    online.AddOnline();
    online.AddTournament();
    device.AddHaptic();
    device.AddTest();
    battle.AddCharacter();
    battle.AddMap();
    progress.AddTrophies();
    battle.AddMatch();
    device.AddAudio();
    progress.AddParticle();
    battle.AddGameplayView();

    panel->GenerateDebugUIData();
    panel->FinishInitialize(debugConsole->logHistory, settings, native.IsInternetAvailable());
}

void DebugHandler::DoUpdate() {
    // The stage can be null; the note then reads "Map Variant : None". It is rebuilt on each
    // update, so it follows a change of stage.
    const StageManager* stage = main->gameManager->stageManager;
    panel->overlayNote = "Map Variant : " + (stage ? stage->Object()->name : "None");
    panel->DoUpdate();
}

}  // namespace gb
