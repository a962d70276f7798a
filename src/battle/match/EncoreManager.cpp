/*
 * Runs two timers that space out the leader banner and the kill sound. Both count down only while
 * a match is being played, past its opening countdown; Reset supplies the view and the starting
 * delays, and needs the config that DoInit finds.
 */
#include "battle/match/EncoreManager.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/ui/UIManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/GameplayView.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"

namespace gb {

void EncoreManager::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
    config = &gameManager->main->gameConfig.encoreConfig;
}

void EncoreManager::Reset(GameplayView* view) {
    gameplayView = view;
    leaderEncoreTimer = config->leaderEncoreFirstTimeInSec;
    killEncoreTimer = config->killEncoreDelayTimerInSec;
}

void EncoreManager::DoUpdate(float dt) {
    const OfflineMatchManager& match = *gameManager->offlineMatchManager;
    if (!gameplayView || gameManager->ui->currentState != GameState::Gameplay) return;
    if (match.currentMatchState != OfflineMatchState::Playing || match.matchCountdown > 0) return;
    if (leaderEncoreTimer > 0) {
        leaderEncoreTimer -= dt;
    } else {
        AnnounceLeader();
    }
    if (killEncoreTimer > 0) killEncoreTimer -= dt;
}

void EncoreManager::AnnounceLeader() {
    CharacterController* leader = gameManager->offlineMatchManager->ranking.at(0)->baseOwner;
    // The timer is not restarted for an unchanged leader, so the check repeats in every update and
    // the next change is announced at once.
    if (leader == lastLeader) return;
    lastLeader = leader;
    leaderEncoreCoroutine = gameManager->StartRoutine(gameplayView->ShowLeaderEncore(leader));
    leaderEncoreTimer = config->leaderEncoreDelayTimerInSec;
}

void EncoreManager::ShowKillEncore() {
    // A kill that comes before the timer has run out gets no sound, then or later.
    if (killEncoreTimer > 0 || !gameplayView) return;
    killEncoreTimer = config->killEncoreDelayTimerInSec;
    gameManager->soundManager->PlaySFX(SFX::encore_kill);
}

}  // namespace gb
