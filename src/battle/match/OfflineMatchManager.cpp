#include "battle/match/OfflineMatchManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/ui/UIManager.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/CameraController.h"
#include "battle/match/Ranking.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "engine/flow/Wait.h"
#include "engine/scene/ComponentType.h"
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
    if (currentMatchState != OfflineMatchState::Playing || !currentMap) return;
    gameManager->cameraController->DoUpdate();
    RunClock(dt);
    currentMap->DoUpdate(dt);
    CheckForEnd();
    CoolSkills(dt);
}

void OfflineMatchManager::RunClock(float dt) {
    if (disableMatchTimer) return;
    matchTimer -= dt;
}

void OfflineMatchManager::CheckForEnd() {
    if (holdTimer) {
        matchTimer = std::max(matchTimer, HELD_CLOCK_SECONDS);
    } else if (matchTimer < 0) {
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
            const bool isCooling = timer > 0;
            if (isCooling) timer -= dt;
        }
    }
}

void OfflineMatchManager::SyncMatchTimer(int64_t offlineDeltaTime) {
    if (!IsInBattle() || currentMatchState != OfflineMatchState::Playing) return;
    const int64_t left = static_cast<int64_t>(matchTimer) * 1000 - offlineDeltaTime;
    matchTimer = static_cast<float>(left) / 1000;
}

void OfflineMatchManager::OnFinishMatch(bool isTimesUp) {
    matchPrepareFinish = false;
    startRoutine.Stop();
    const int playerId = playerCharacter->baseId;
    const int rank = RankOf(playerId);
    matchRewards = gameManager->matchRewardManager->GetRewardsAtRank(rank, playerId);
    currentMatchState = OfflineMatchState::Finished;
    gameManager->ui->QueuePopup(PopupState::GameOver, {isTimesUp, matchRewards});

    for (CharacterController* robot : characterObjDictionary) {
        robot->StopRespawnCoroutine();
        robot->Object()->SetActive(false);
        if (robot->isBot) matchData.aiRank.push_back(RankOf(robot->baseId) + 1);
    }
    matchData.rank = rank + 1;
    matchData.baseMaterial = static_cast<int>(ranking.at(rank)->boxes.size());
    matchData.matchPlayTime = static_cast<int>(static_cast<float>(setMatchTime) - matchTimer);
    matchData.health = static_cast<int>(playerCharacter->characterStatus.currentHealth);
}

void OfflineMatchManager::AddMaterialsCount(int amount) {
    if (!IsInBattle()) return;
    currentMap->currMaterials += amount;
    if (currentMap->currMaterials >= currentMap->maxMaterials && !isLateGame) StartLateGame();
}

void OfflineMatchManager::StartLateGame() {
    isLateGame = true;
    gameManager->soundManager->StopAndPlayBGM(BGM::BattleFast);
    gameManager->soundManager->PlaySFX(SFX::alert);
}

void OfflineMatchManager::UpdateRanking(const StageObject& base) {
    if (std::ranges::count(ranking, &base, &Handle<StageObject>::Get) == 0) return;
    SettleRanking(ranking, [](const StageObject* ranked) { return ranked->boxes.size(); });
}

int OfflineMatchManager::RankOf(int baseId) const {
    const auto found = std::ranges::find(ranking, baseId, [](const StageObject* base) { return base->baseId; });
    return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin());
}

void OfflineMatchManager::UpdateRankingText() {}

void OfflineMatchManager::UpdateProgressBar() {}

void OfflineMatchManager::SetProgressBarColors() {}

void OfflineMatchManager::Dead(CharacterController& robot) {
    if (disableRespawn) return;
    robot.DetachBoxInHand(true);
    robot.respawnCoroutine = StartRoutine(RespawnDeadCharacter(&robot));
}

Routine OfflineMatchManager::RespawnDeadCharacter(Handle<CharacterController> robot) {
    const GeneralConfig& config = gameManager->main->gameConfig.generalConfig;
    for (float left = config.respawnPlayerTimeInSec; left > 0; --left) {
        co_await Seconds(1);
    }
    PlaceAtBase(*robot);
    robot->Revive();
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
