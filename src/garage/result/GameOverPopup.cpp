/*
 * Ends a match with a sound and a banner, then moves on to the podium. Enter waits until the
 * banner is fully shown before it changes the state, and hands the rewards and the optional action
 * on to the next screen.
 */
#include "garage/result/GameOverPopup.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/framework/Orvel.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "garage/inventory/Reward.h"

namespace gb {

GB_COMPONENT(GameOverPopup);

Routine GameOverPopup::Enter(StateChangePayload payload) {
    const bool isTimesUp = payload.GetOr(0, false);
    Orvel::Audio().StopBGM();
    handle.gameManager->soundManager->PlaySFX(EndSound(isTimesUp));
    gameOverText->text = CopyText(isTimesUp ? CopyEnum::GAMPELAY_END_TIMESOUT_1 : CopyEnum::GAMEPLAY_END_MATCHOVER_1);
    co_await Animate("Show", "RootGameOverAnim_Active");

    // The values move down by one place: rewards go from 1 to 0 and the action from 2 to 1, as
    // MatchFinishView expects.
    handle.ui->ChangeState(GameState::MatchFinished,
                           Util::Args(payload.GetOr(1, std::vector<Reward>()), payload.GetOr(2, Action())));
    // Drops any further game-over banner still waiting in the queue, so that it cannot appear over
    // the podium.
    std::erase_if(handle.ui->popupQueues,
                  [](const PendingPopup& entry) { return entry.state == PopupState::GameOver; });
}

Routine GameOverPopup::Exit() {
    co_await Animate("Hide", "RootGameOverAnim_Inactive");
}

SFX GameOverPopup::EndSound(bool isTimesUp) const {
    // Time running out decides first, so even the winner hears this sound then. Otherwise rank 0
    // is the win.
    if (isTimesUp) return SFX::matchover;
    const OfflineMatchManager& match = *handle.gameManager->offlineMatchManager;
    return match.RankOf(match.playerCharacter->baseId) == 0 ? SFX::battleOverWin : SFX::lose;
}

}  // namespace gb
