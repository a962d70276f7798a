/*
 * Builds, swaps and destroys the game's screens, and sets up what popups and effects need.
 * ChangeState records the wanted screen in pendingChange, and OnChangeState closes the old one,
 * creates the new one from its template, loads its atlas and enters it. Routines can overlap at
 * each wait, so they check afterwards whether their view still exists or a newer change has come
 * in.
 */
#include "app/ui/UIManager.h"

#include <utility>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetUtil.h"
#include "app/framework/Orvel.h"
#include "app/util/Collections.h"
#include "battle/hud/GameplayView.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/road/RewardsMilestonePopup.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

GB_COMPONENT(UIManager);

void UIManager::Init(Main& inMain) {
    main = &inMain;
    gameManager = inMain.gameManager;
    RegisterTemplates();
    currencyView = hudCurrencyViewPrefab->Instantiate<HUDCurrencyView>(hudContainer);
    tutorialUI->Init(*gameManager);
    FillFloatingTextPools();
    for (int i = 0; i < 10; ++i) InstantiateRewardParticle();
    // Started last, so that the templates, the HUD and the pools exist before a popup is shown.
    StartRoutine(ProcessPopup());
}

void UIManager::DoUpdate(float dt) {
    auto* road = currentPopupState == PopupState::TrophyMilestone ? CurrentPopup<RewardsMilestonePopup>() : nullptr;
    if (road) road->DoUpdate(dt);
    // ChangeState resets currentState at once and OnChangeState sets it after Enter, so the battle
    // is not updated while its screen is entering or leaving.
    auto* battle = currentState == GameState::Gameplay ? CurrentScreen<GameplayView>() : nullptr;
    if (battle) battle->DoUpdate(dt);
}

void UIManager::UseGameplayView(int index) {
    if (index >= std::ssize(gameplayView)) return;
    currentUsedGameplayView = index;
    // Replaces only the template; a battle screen that is already open stays as it is.
    gameUIBlueprintDict[GameState::Gameplay] = gameplayView[index];
}

void UIManager::RegisterTemplates() {
    gameUIBlueprintDict = {
        {GameState::LoadingScreen, loadingScreenViewPrefab},
        {GameState::MainMenu, garagePrefab},
        {GameState::LevelMenu, levelViewPrefab},
        {GameState::ValidateBundle, validateBundleViewPrefab},
        {GameState::Gameplay, Util::SafeGet(gameplayView, currentUsedGameplayView)},
        {GameState::MatchFinished, matchFinishView},
    };
    popupBlueprintDict = {
        {PopupState::Loading, loadingPopupPrefab},
        {PopupState::NoInternet, noInternetPopupPrefab},
        {PopupState::General, generalPopupPrefab},
        {PopupState::TrophyMilestone, rewardsMilestonePopup},
        {PopupState::TrophyMilestoneClaim, rewardMilestoneClaimPopup},
        {PopupState::Setting, settingPopupPrefab},
        {PopupState::ResearchResult, researchResultPopupPrefab},
        {PopupState::GameOver, gameOverPopup},
        {PopupState::loadingTransition, loadingTransition},
    };
}

void UIManager::ChangeState(GameState newState, StateValues vals) {
    // Checked before anything is changed, so a refused request leaves the current screen running.
    if (!Util::SafeGet(gameUIBlueprintDict, newState)) {
        Log::Warning("The screen {} has no template.", EnumName(newState));
        return;
    }
    currentState = GameState::GameState_Count;
    // While the old screen is still leaving, only the destination changes: its Exit must not run twice.
    const bool isLeaving = pendingChange.has_value();
    pendingChange = {newState, {std::move(vals)}};
    if (!isLeaving) StartRoutine(OnChangeState());
}

Routine UIManager::OnChangeState() {
    if (currentUI) co_await CloseUI(currentUI);
    // Read only after the old screen has closed. If B is requested and then C during that wait, C
    // has replaced B and B is never created. Emptying pendingChange lets the next request start a
    // routine of its own.
    const ScreenChange change = *std::exchange(pendingChange, std::nullopt);
    const UIHandle screen = CreateUI(*gameUIBlueprintDict.at(change.state), gameUIContainer, EnumName(change.state));
    currentUI = screen;
    // A newer change shows in one of two ways: it is still pending while this screen closes, or it
    // has been taken up and this screen is already destroyed. Both need checking after each wait.
    const auto isSuperseded = [&] { return pendingChange || !screen; };

    screen.script->Object()->SetActive(true);
    co_await LoadUIAtlas(screen);
    if (isSuperseded()) co_return;
    // The splash screen stays up behind the loading screen and goes once the next screen's atlas
    // step is done.
    if (change.state != GameState::LoadingScreen) splashScreen->SetActive(false);
    co_await screen.script->Enter(change.payload);
    if (isSuperseded()) co_return;
    currentState = change.state;
    // The benchmarks time the start of the game up to this line.
    Log::Info("The screen {} takes input.", EnumName(currentState));
}

bool UIManager::CanShowHUDState() const {
    return currentState == GameState::MainMenu || currentPopupState == PopupState::TrophyMilestone;
}

UIHandle UIManager::CreateUI(const Template& view, SceneObject* container, std::string stateName) {
    auto* script = view.Instantiate<OrvelUI>(container);
    script->Object()->ResetLocalPlacement();
    // Set before Init, so that Init can already reach the managers through the handle.
    script->handle = {std::move(stateName), script, main, gameManager, this};
    Guarded([&] { script->Init(); });
    return script->handle;
}

Routine UIManager::CloseUI(UIHandle view) {
    co_await view.script->Exit();
    // The view may have been destroyed while its Exit was waiting.
    if (!view) co_return;
    view.script->Object()->SetActive(false);
    // Must come before Destroy, as it reads assetName from the script.
    UnloadUIAtlas(view);
    view.script->Object()->Destroy();
}

Routine UIManager::LoadUIAtlas(UIHandle view) {
    if (view.script->enableLoadUnload && !atlases.contains(view.stateName)) {
        // Copied before the wait, during which the script may be destroyed.
        const std::string name = view.script->assetName;
        co_await Orvel::Asset().LoadBundleAsync(name, AssetUtil::GetBundlePath(name));
        if (auto atlas = Orvel::Asset().GetSpriteAtlas(name, name)) atlases[view.stateName] = std::move(atlas);
    }
    co_await NextFrame();
}

void UIManager::UnloadUIAtlas(const UIHandle& view) {
    // The erase count tells whether an atlas was stored for this state; without one, no bundle is
    // unloaded.
    if (atlases.erase(view.stateName) > 0) Orvel::Asset().UnloadBundle(view.script->assetName, true);
}

}  // namespace gb
