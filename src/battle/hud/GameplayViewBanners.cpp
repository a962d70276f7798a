/*
 * Drives the banners, countdowns and sounds of the battle screen. Most of it sets a text,
 * activates a root object and fires a "Show" or "Hide" trigger on an animator. The late countdown
 * keeps state between calls, the second that last ticked and the number of ticks, so that frequent
 * calls give one tick a second.
 */
#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/flow/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

constexpr float LAST_SECONDS = 15;
constexpr int TICKS_PER_PITCH = 3;
constexpr float PITCH_STEP = 0.05f;

void GameplayView::ShowMatchcountdown(bool isShow, int countdown) {
    for (SceneObject* part :
         {rootTimer.Get(), progressBarsRoot.Get(), virtualJoystick->Object(), skillView->Object()}) {
        part->SetActive(!isShow);
    }
    for (CharacterFloatingView* view : characterFloatingView) view->Object()->SetActive(!isShow);
    matchCountdownRoot->SetActive(isShow);

    // The sound goes by the countdown alone, whatever isShow says: 2 or more plays the ready
    // sound, 1 the start sound, and 0 or less starts the battle music.
    SoundManager& sound = *handle.gameManager->soundManager;
    if (countdown >= 2) {
        matchCountdownAnimator->SetTrigger("Show");
        sound.PlaySFX(SFX::ready);
    } else if (countdown == 1) {
        sound.PlaySFX(SFX::matchstart);
    } else {
        sound.StopAndPlayBGM(BGM::Battle);
    }
}

void GameplayView::ShowLateMatchCountdown(float timer) {
    // The window is one second longer than the count: between 16 and 15 the banner opens, and from
    // 15 down the numbers run.
    if (timer <= 0 || timer > LAST_SECONDS + 1) return;
    const int second = static_cast<int>(timer);
    if (timer <= LAST_SECONDS) {
        lateMatchCountdownText->text = std::to_string(second);
        // Ticks when the whole second drops. After opening with sfxTimer 15, a timer of 14.98
        // gives 14 and ticks, 14.96 gives 14 again and stays silent, and 13.98 ticks next. The
        // second half of the test lets a timer of exactly 15 tick too, as nothing has ticked by
        // then.
        if (second < sfxTimer || (second == sfxTimer && sfxCounter == 0)) Tick();
        sfxTimer = std::min(sfxTimer, second);
    } else if (!lateMatchCountdownParentRoot->IsActive()) {
        lateMatchCountdownParentRoot->SetActive(true);
        animLateMatchCountdown->SetTrigger("Show");
        sfxTimer = second;
    }
}

void GameplayView::Tick() {
    // Three ticks share a pitch: the first three play at 1, the next three at 1.05, the fifteenth
    // at 1.2.
    const int rises = sfxCounter++ / TICKS_PER_PITCH;
    handle.gameManager->soundManager->PlaySFX(SFX::tick, 1 + PITCH_STEP * static_cast<float>(rises));
}

void GameplayView::ShowDeathCountdown(bool isShow, float countdown) {
    deathCountdownRoot->SetActive(true);
    // The trigger fires only when the state changes, so this can be called in every step. The flag
    // starts false, so hiding before any show fires nothing. The text drops the fraction, 2.9
    // reading as 2.
    if (std::exchange(isShowDeathCountdown, isShow) != isShow) animDeathCountdown->SetTrigger(isShow ? "Show" : "Hide");
    if (isShow) deathCountdownText->text = std::to_string(static_cast<int>(countdown));
}

void GameplayView::ShowLateGame() {
    lateGameRoot->SetActive(true);
    lateGameAnim->SetTrigger("Show");
    Tween::DelayedCall(this, static_cast<float>(lateGameTimerToHide), [this] { lateGameAnim->SetTrigger("Hide"); });
}

Routine GameplayView::ShowLeaderEncore(Handle<CharacterController> leader) {
    encoreInfoText->text = Format(Orvel::Copy().GetCopy(CopyEnum::ENCORE_LEADER), Text::Escape(leader->playerName));
    encoreImgBlock->color = leader->indicatorColor;
    rootEncoreInfo->SetActive(true);
    encoreAnimation->SetTrigger("Show");
    handle.gameManager->soundManager->PlaySFX(SFX::encore_top_position);

    co_await Seconds(handle.main->gameConfig.encoreConfig.leaderEncoreShowTimerInSec);
    encoreAnimation->SetTrigger("Hide");
    // Leaving the battle ends the wait too; otherwise the root would stay active for as long as
    // the animator did not reach that state.
    co_await Until([this] { return encoreAnimation->IsInState("RootLateGameAnim_Inactive") || !IsInBattle(); });
    rootEncoreInfo->SetActive(false);
}

}  // namespace gb
