#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/OrvelUI.h"
#include "app/ui/UIStates.h"
#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace gb {

class FloatingText;
class HUDCurrencyView;
class RewardParticle;
class SpriteAtlas;
class TutorialUI;
struct RewardFlight;

struct PendingPopup {
    PopupState state = PopupState::None;
    StateChangePayload payload;
};

/// Owns all that the main canvas shows: one screen at a time, the popup queue (UIManagerPopups.cpp) and what floats
/// over them (UIManagerEffects.cpp). A state whose template is not set is refused with a warning.
class UIManager : public Component {
public:
    GB_FIELDS(canvasRect, splashScreen, gameUIContainer, popupContainer, popupOverlay, hudContainer,
              containerFloatingTextTop, containerFloatingTextBottom, containerRewardParticle, loadingScreenViewPrefab,
              garagePrefab, levelViewPrefab, validateBundleViewPrefab, gameplayView, currentUsedGameplayView,
              matchFinishView, loadingPopupPrefab, noInternetPopupPrefab, generalPopupPrefab, rewardsMilestonePopup,
              rewardMilestoneClaimPopup, settingPopupPrefab, researchResultPopupPrefab, gameOverPopup,
              loadingTransition, floatingTextUiPrefab, floatingTextGameplayPrefab, hudCurrencyViewPrefab,
              rewardParticlePrefab, tutorialUI);

    void Init(Main& inMain);
    /// The trophy road's and the battle screen's share of the fixed step.
    void DoUpdate(float dt);

    /// Exits and destroys the screen, then makes and enters the new one; `currentState` is GameState_Count from this
    /// call until that has ended. Of two changes that overlap, the later wins.
    void ChangeState(GameState newState, StateValues vals = {});
    /// Picks the entry of `gameplayView` for the next battle screen. An index that it lacks changes nothing.
    void UseGameplayView(int index);
    bool CanShowHUDState() const;

    /// Both do nothing when that state is in the queue already.
    void QueuePopup(PopupState state, StateValues vals = {});
    /// With stacking it opens over the shown popup; without, that one closes and is entered again afterwards.
    void QueuePopupFirst(PopupState state, bool allowStacking, StateValues vals = {});
    /// Closes the popup at the head of the queue. Throws std::out_of_range when there is none.
    void PopPopup();
    bool PopupQueueContains(PopupState toCheck) const;
    /// As of the queue's last pass.
    bool PopupQueueEmpty() const { return queueEmpty; }
    /// Whether a popup has finished entering and has not been destroyed.
    bool IsPopupShown() const;

    /// Null when there is none, or it is not a T.
    template <class T>
    T* CurrentScreen() const {
        return dynamic_cast<T*>(currentUI.script.Get());
    }
    template <class T>
    T* CurrentPopup() const {
        return dynamic_cast<T*>(currentPopup.script.Get());
    }

    /// `pos` counts from the canvas's centre. The text follows `reference`, when there is one, while it rises.
    void ShowFloatingText(const std::string& text, Vec2 pos, RectTransform* reference, float riseAmount, int fontSize,
                          float delay);
    /// `pos` is in screen pixels, and `reference` an object of the world. Without a colour it keeps its last one.
    void ShowFloatingTextGameplay(const std::string& text, Vec3 pos, SceneObject* reference, float riseAmount,
                                  int fontSize, float delay);
    void ShowFloatingTextGameplay(const std::string& text, Color textColor, Vec3 pos, SceneObject* reference,
                                  float riseAmount, int fontSize, float delay);
    /// Launches the icons one after another.
    void ShowHUDRewardParticle(const RewardFlight& flight);
    /// Counts up on the text; the caller starts or awaits it.
    Routine NumberTicker(Handle<Text> numberDisplay, int startVal, int targetVal, float duration);

    GameState currentState = GameState::LoadingScreen;
    UIHandle currentUI;

    PopupState currentPopupState = PopupState::None;
    bool currentPopupAllowStacking = false;
    PopupState lastPopupState = PopupState::None;
    bool lastPopupAllowStacking = false;
    /// The one on top.
    UIHandle currentPopup;
    /// The head stays in it for as long as it is shown.
    std::deque<PendingPopup> popupQueues;
    bool queueEmpty = true;

    Handle<RectTransform> canvasRect;
    /// Behind every layer, from the first frame until a screen other than the loading screen covers it.
    Handle<SceneObject> splashScreen;
    Handle<SceneObject> gameUIContainer;
    Handle<SceneObject> popupContainer;
    /// Dims and blocks what lies under the top popup.
    Handle<SceneObject> popupOverlay;
    Handle<SceneObject> hudContainer;
    Handle<SceneObject> containerFloatingTextTop;
    Handle<SceneObject> containerFloatingTextBottom;
    Handle<SceneObject> containerRewardParticle;
    /// Lasts as long as the game; screens and popups show and hide it.
    Handle<HUDCurrencyView> currencyView;
    Handle<TutorialUI> tutorialUI;
    /// Only grows.
    std::vector<Handle<RewardParticle>> rewardParticlePool;

    TemplateRef loadingScreenViewPrefab;
    TemplateRef garagePrefab;
    TemplateRef levelViewPrefab;
    TemplateRef validateBundleViewPrefab;
    /// The variants of the battle screen.
    std::vector<TemplateRef> gameplayView;
    int currentUsedGameplayView = 0;
    TemplateRef matchFinishView;

    TemplateRef loadingPopupPrefab;
    TemplateRef noInternetPopupPrefab;
    TemplateRef generalPopupPrefab;
    TemplateRef rewardsMilestonePopup;
    TemplateRef rewardMilestoneClaimPopup;
    TemplateRef settingPopupPrefab;
    TemplateRef researchResultPopupPrefab;
    TemplateRef gameOverPopup;
    TemplateRef loadingTransition;

    TemplateRef floatingTextUiPrefab;
    TemplateRef floatingTextGameplayPrefab;
    TemplateRef hudCurrencyViewPrefab;
    TemplateRef rewardParticlePrefab;

private:
    struct ScreenChange {
        GameState state;
        StateChangePayload payload;
    };

    struct FloatingTextPool {
        std::array<Handle<FloatingText>, 10> texts;
        size_t next = 0;
    };

    void RegisterTemplates();
    Routine OnChangeState();
    UIHandle CreateUI(const Template& view, SceneObject* container, std::string stateName);
    Routine CloseUI(UIHandle view);
    Routine LoadUIAtlas(UIHandle view);
    void UnloadUIAtlas(const UIHandle& view);

    bool CanQueue(PopupState state) const;
    Routine ProcessPopup();
    Routine ShowNextPopup();
    Routine EnterPopup();
    Routine ExitPopup();
    Routine RestoreFocus();
    void RaiseOverOverlay(const UIHandle& popup);

    RewardParticle& InstantiateRewardParticle();
    Routine AnimateHUDRewardParticle(RewardFlight flight);
    void FillFloatingTextPools();
    FloatingText& TakeFloatingText(FloatingTextPool& pool, const std::string& text);

    Handle<Main> main;
    Handle<GameManager> gameManager;
    std::map<GameState, TemplateRef> gameUIBlueprintDict;
    std::map<PopupState, TemplateRef> popupBlueprintDict;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    /// From the request until the old screen is gone.
    std::optional<ScreenChange> pendingChange;
    /// Those that wait under a stacked popup.
    std::map<PopupState, UIHandle> stackingPopups;
    FloatingTextPool floatingTextUiPool;
    FloatingTextPool floatingTextGameplayPool;
};

}  // namespace gb
