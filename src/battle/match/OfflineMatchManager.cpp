/*
 * Advances a running match, ranks its bases, brings dead robots back and closes the match.
 * DoUpdate runs the clock and steps the arena before it tests for the end, so the end is judged on
 * what this step has left. Running out of time and filling a base both pass through OnFinishMatch,
 * which fetches the rewards, to Conclude, which sets the state to Finished and so stops later
 * steps. Init must come first, as the rest relies on the game manager it stores.
 */
#include "battle/match/OfflineMatchManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/time/TimeUtil.h"
#include "app/ui/UIManager.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillView.h"
#include "battle/match/CameraController.h"
#include "battle/match/Ranking.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "engine/flow/Wait.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/rewards/MatchRewardManager.h"

namespace gb {

GB_COMPONENT(OfflineMatchManager);

constexpr float HELD_CLOCK_SECONDS = 3;

void OfflineMatchManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    random = gameManager->randomManagers[2].get();
    for (const AIBehaviourConfig& behaviour : gameManager->main->gameConfig.aiConfig.behaviours) {
        aiBehaviours[behaviour.label] = behaviour;
    }
}

void OfflineMatchManager::DoUpdate(float dt) {
    if (currentMatchState != OfflineMatchState::Playing || !currentMap || !gameplayView) return;
    gameManager->cameraController->DoUpdate();
    RunClock(dt);
    currentMap->DoUpdate(dt);
    CheckForEnd();
    for (CharacterFloatingView* view : gameplayView->characterFloatingView) view->DoUpdate();
    CoolSkills(dt);
}

void OfflineMatchManager::RunClock(float dt) {
    // The fraction is cut off: 12.9 s left is shown as 12000 ms.
    gameplayView->matchTimerText->text = TimeUtil::ToCountdownString(static_cast<int64_t>(matchTimer) * 1000);
    if (disableMatchTimer) return;
    matchTimer -= dt;
    if (!holdTimer) gameplayView->ShowLateMatchCountdown(matchTimer);
}

void OfflineMatchManager::CheckForEnd() {
    if (holdTimer) {
        // Once the clock is down to 3, RunClock takes dt off in each step and this lifts it back.
        matchTimer = std::max(matchTimer, HELD_CLOCK_SECONDS);
    } else if (matchTimer < 0) {
        // Conclude takes the timer from the match length: with -5 left after a long absence, a 30
        // s match would count as 35.
        matchTimer = 0;
        OnFinishMatch(true);
    } else if (basePercentages.at(ranking.at(0)->baseId) >= 100) {
        OnFinishMatch(false);
    }
}

void OfflineMatchManager::CoolSkills(float dt) {
    for (CharacterController* robot : characterObjDictionary) {
        for (int slot = 0; slot < std::ssize(robot->skills); ++slot) {
            float& timer = robot->skills[slot]->cooldownTimer;
            // Taken before the subtraction: a timer at 0.01 with a dt of 0.02 still sends true
            // with -0.01, and the next step sends false, which ends the display.
            const bool isCooling = timer > 0;
            if (isCooling) timer -= dt;
            if (!robot->isBot) gameplayView->skillView->ShowSkillDelay(isCooling, slot, timer);
        }
    }
}

void OfflineMatchManager::SyncMatchTimer(int64_t offlineDeltaTime) {
    if (!IsInBattle() || currentMatchState != OfflineMatchState::Playing) return;
    // Only whole seconds of the timer are used: 20.7 s left and 5500 ms away give 20000 - 5500 =
    // 14500, so 14.5 s. A longer absence can make the timer negative; the text is then made from
    // 0, and CheckForEnd ends the match unless the clock is held.
    const int64_t left = static_cast<int64_t>(matchTimer) * 1000 - offlineDeltaTime;
    matchTimer = static_cast<float>(left) / 1000;
    gameplayView->matchTimerText->text = TimeUtil::ToCountdownString(std::max<int64_t>(left, 0));
}

void OfflineMatchManager::OnFinishMatch(bool isTimesUp) {
    const int playerId = playerCharacter->baseId;
    matchRewards = gameManager->matchRewardManager->GetRewardsAtRank(RankOf(playerId), playerId);
    Conclude({isTimesUp, matchRewards});
}

void OfflineMatchManager::Conclude(StateValues gameOver) {
    matchPrepareFinish = false;
    startRoutine.Stop();
    // Counted from 0 here, to index the ranking; the stored ranks add 1.
    const int rank = RankOf(playerCharacter->baseId);
    currentMatchState = OfflineMatchState::Finished;
    gameManager->ui->QueuePopup(PopupState::GameOver, std::move(gameOver));

    for (CharacterController* robot : characterObjDictionary) {
        // A respawn still counting down would otherwise revive the robot after the end.
        robot->StopRespawnCoroutine();
        robot->Object()->SetActive(false);
        if (robot->isBot) matchData.aiRank.push_back(RankOf(robot->baseId) + 1);
    }
    matchData.rank = rank + 1;
    matchData.baseMaterial = static_cast<int>(ranking.at(rank)->boxes.size());
    // With 30 s set and 12.4 left, 17.6 is cut to 17.
    matchData.matchPlayTime = static_cast<int>(static_cast<float>(setMatchTime) - matchTimer);
    matchData.health = static_cast<int>(playerCharacter->characterStatus.currentHealth);
}

void OfflineMatchManager::AddMaterialsCount(int amount) {
    if (!IsInBattle()) return;
    currentMap->currMaterials += amount;
    // The flag lets the late game start once, though the count may go on rising past the maximum.
    if (currentMap->currMaterials >= currentMap->maxMaterials && !isLateGame) StartLateGame();
}

void OfflineMatchManager::StartLateGame() {
    isLateGame = true;
    gameplayView->ShowLateGame();
    gameManager->soundManager->StopAndPlayBGM(BGM::BattleFast);
    gameManager->soundManager->PlaySFX(SFX::alert);
}

void OfflineMatchManager::UpdateRanking(const StageObject& base) {
    if (std::ranges::count(ranking, &base, &Handle<StageObject>::Get) == 0) return;
    SettleRanking(ranking, [](const StageObject* ranked) {
        return FillFraction(static_cast<int>(ranked->boxes.size()), ranked->boxCount);
    });
}

int OfflineMatchManager::RankOf(int baseId) const {
    const auto found = std::ranges::find(ranking, baseId, [](const StageObject* base) { return base->baseId; });
    // An id without a base in the ranking gets 0, the same as the leader.
    return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin());
}

void OfflineMatchManager::UpdateRankingText() {
    for (const CharacterController* robot : characterObjDictionary) {
        robot->Overhead().rankText->text = std::to_string(RankOf(robot->baseId) + 1);
    }
}

void OfflineMatchManager::UpdateProgressBar() {
    if (holdProgressBar) return;
    for (int rank = 0; rank < std::ssize(ranking); ++rank) {
        // Bars are looked up by base id but placed by rank: the leader gets child index 1, the
        // next one 2.
        const int id = ranking[rank]->baseId;
        gameplayView->ShowProgress(id, basePercentages.at(id));
        gameplayView->progressBars.at(id)->Object()->SetSiblingIndex(rank + 1);
    }
}

void OfflineMatchManager::SetProgressBarColors() {
    const AssetManager& asset = *gameManager->asset;
    for (const CharacterController* robot : characterObjDictionary) {
        const int id = robot->baseId;
        gameplayView->progressBarsFill.at(id)->color = asset.GetPlayerIndicatorColor(id)->tint.WithAlpha(1);
        gameplayView->progressBarsHandle.at(id)->sprite = asset.GetInMatchMonsterIcon(robot->BodyName());
    }
}

void OfflineMatchManager::Dead(CharacterController& robot) {
    // With respawns disabled, the boxes in its hand are not detached here either.
    if (disableRespawn) return;
    robot.DetachBoxInHand(true);
    robot.respawnCoroutine = StartRoutine(RespawnDeadCharacter(&robot));
}

Routine OfflineMatchManager::RespawnDeadCharacter(Handle<CharacterController> robot) {
    const GeneralConfig& config = gameManager->main->gameConfig.generalConfig;
    // A time of 3 shows 3, 2 and 1 for a second each. A fraction lengthens the wait to whole
    // seconds: 2.5 takes three.
    for (float left = config.respawnPlayerTimeInSec; left > 0; --left) {
        if (robot->IsPlayer()) gameplayView->ShowDeathCountdown(true, left);
        co_await Seconds(1);
    }
    if (robot->IsPlayer()) gameplayView->ShowDeathCountdown(false, 0);
    // Moved before it revives, so that it does not come alive where it died.
    PlaceAtBase(*robot);
    robot->Revive();
    // The boxes from a death count towards the arena's maximum, and may start the late game.
    AddMaterialsCount(config.resourceSpawnFromCharacterDeath);
}

CharacterController* OfflineMatchManager::FindRobot(const SceneObject* object) const {
    for (CharacterController* robot : characterObjDictionary) {
        if (robot && robot->Object() == object) return robot;
    }
    return nullptr;
}

bool OfflineMatchManager::IsInBattle() const {
    return gameManager->ui->currentState == GameState::Gameplay;
}

}  // namespace gb
