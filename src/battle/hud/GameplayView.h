#pragma once

#include <string>
#include <vector>

#include "app/ui/OrvelUI.h"

namespace gb {

class BaseFloatingView;
class CharacterController;
class CharacterFloatingView;
class Image;
class KillLogView;
class MatchMakingView;
class OverheadView;
class SkillView;
class Slider;
class VirtualJoystick;

/// The battle screen, made anew for every match, which entering it starts. Its payload is {showMatchMaking}, false
/// when left out. Its lists are by robot; its banners and countdowns are in GameplayViewBanners.cpp.
class GameplayView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, matchTimerText, lateGameText, lateMatchCountdownText, lateMatchCountdownStartTextAbove,
                      lateMatchCountdownStartTextBelow, matchCountdownReadyText, matchCountdownWarText, deathBackInText,
                      deathCountdownText, encoreInfoText, rootTimer, lateMatchCountdownParentRoot, lateGameRoot,
                      progressBarsRoot, matchCountdownRoot, deathCountdownRoot, rootKillLog, rootEncoreInfo,
                      animLateMatchCountdown, lateGameAnim, matchCountdownAnimator, animDeathCountdown, encoreAnimation,
                      encoreImgBlock, progressBars, progressBarsFill, progressBarsHandle, progressBarsText,
                      characterFloatingView, baseFloatingView, virtualJoystick, skillView, matchMakingView, killLogView,
                      lateGameTimerToHide, killLogDuration);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;
    void DoUpdate(float dt);

    /// A skill beyond the last of the bar's containers gets no button.
    void SetSkillButton(int skillCount, CharacterController& robot);
    void UpdateEnergyView(const CharacterController& robot);
    void ShowPlayerPointer(bool isShow);
    void ShowProgress(int id, int percentage);
    /// The shown view over that robot or base, if any.
    const OverheadView* OverheadOf(const SceneObject& owner) const;

    /// While it shows, the rest of the screen does not.
    void ShowMatchcountdown(bool isShow, int countdown);
    /// Given the seconds left, in every step; it shows the last 15.
    void ShowLateMatchCountdown(float timer);
    void ShowDeathCountdown(bool isShow, float countdown);
    void ShowLateGame();
    Routine ShowLeaderEncore(Handle<CharacterController> leader);

    Handle<Text> matchTimerText;
    Handle<SceneObject> rootTimer;
    /// Its first child is no bar, so the leader's has sibling index 1.
    Handle<SceneObject> progressBarsRoot;
    std::vector<Handle<Slider>> progressBars;
    std::vector<Handle<Image>> progressBarsFill;
    std::vector<Handle<Image>> progressBarsHandle;
    std::vector<Handle<Text>> progressBarsText;
    std::vector<Handle<CharacterFloatingView>> characterFloatingView;
    std::vector<Handle<BaseFloatingView>> baseFloatingView;
    Handle<CharacterFloatingView> playerFloatingView;
    Handle<VirtualJoystick> virtualJoystick;
    Handle<SkillView> skillView;
    Handle<MatchMakingView> matchMakingView;
    Handle<KillLogView> killLogView;
    Handle<SceneObject> rootKillLog;
    /// Seconds.
    float killLogDuration = 3;

private:
    /// After the camera has moved: the overhead views follow their robots and bases, and make room for one another.
    void OnLateUpdate() override;
    bool IsInBattle() const;
    void Tick();

    Handle<Text> lateGameText;
    Handle<Text> lateMatchCountdownText;
    Handle<Text> lateMatchCountdownStartTextAbove;
    Handle<Text> lateMatchCountdownStartTextBelow;
    Handle<Text> matchCountdownReadyText;
    Handle<Text> matchCountdownWarText;
    Handle<Text> deathBackInText;
    Handle<Text> deathCountdownText;
    Handle<Text> encoreInfoText;
    Handle<SceneObject> lateMatchCountdownParentRoot;
    Handle<SceneObject> lateGameRoot;
    Handle<SceneObject> matchCountdownRoot;
    Handle<SceneObject> deathCountdownRoot;
    Handle<SceneObject> rootEncoreInfo;
    Handle<Animator> animLateMatchCountdown;
    Handle<Animator> lateGameAnim;
    Handle<Animator> matchCountdownAnimator;
    Handle<Animator> animDeathCountdown;
    Handle<Animator> encoreAnimation;
    Handle<Image> encoreImgBlock;
    /// Seconds.
    int lateGameTimerToHide = 2;

    bool isShowDeathCountdown = false;
    /// The second that ticked last, and how many have.
    int sfxTimer = 0;
    int sfxCounter = 0;
};

}  // namespace gb
