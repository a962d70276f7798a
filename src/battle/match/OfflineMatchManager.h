#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/AIConfig.h"
#include "app/ui/StateChangePayload.h"
#include "battle/ai/AIBotPreset.h"
#include "battle/match/MatchData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/inventory/Reward.h"

namespace gb {

class CharacterController;
class GameManager;
class GameplayView;
class RandomManager;
class StageManager;
class StageObject;

/// `Playing` includes the countdown, during which the clock stands still.
GB_ENUM(OfflineMatchState, None, Init, Playing, Finished);

/// Directs a match of the player's robot against three bots: its set-up (OfflineMatchSetUp.cpp), clock, ranking,
/// respawns and end. Robot i owns base i, colour i and the screen's views i; robot 0 is the player's.
class OfflineMatchManager : public Component {
public:
    GB_FIELDS(setMatchTime, maps, aiBotPreset);

    void Init(GameManager& inGameManager);
    /// Resets the switches, which a script may then change until the battle screen has finished entering.
    void StartOfflineMatch(bool showMatchMaking);
    void DoUpdate(float dt);
    /// Queues the game-over popup with {isTimesUp, matchRewards}.
    void OnFinishMatch(bool isTimesUp);
    /// Ends the match with those values for the game-over popup: for scripts that decide the rewards themselves.
    void Conclude(StateValues gameOver);
    /// Strips the robots and destroys the arena.
    void ResetEverything();
    /// Takes the milliseconds spent in the background off the clock.
    void SyncMatchTimer(int64_t offlineDeltaTime);

    /// Counts boxes against the arena's budget; reaching it starts the late game.
    void AddMaterialsCount(int amount);
    /// After that base's box count has changed.
    void UpdateRanking(const StageObject& base);
    void UpdateRankingText();
    void UpdateProgressBar();
    void SetProgressBarColors();
    /// Scatters its boxes and starts its respawn.
    void Dead(CharacterController& robot);
    /// Counts down, then revives it at its base.
    Routine RespawnDeadCharacter(Handle<CharacterController> robot);

    void GenerateMap(bool forceMode, int index);
    void SpawnPlayers();
    std::string GetAIBotNameFromCopy();

    /// Null for any other object.
    CharacterController* FindRobot(const SceneObject* object) const;
    /// The place in `ranking` of that robot's base, from 0.
    int RankOf(int baseId) const;
    /// An unknown label is logged, and gets the first of the default behaviours.
    AIBehaviourConfig GetBehaviour(const std::string& label) const;

    OfflineMatchState currentMatchState = OfflineMatchState::None;
    /// Seconds.
    int setMatchTime = 30;
    /// The last two are the tutorial's, and never drawn.
    std::vector<TemplateRef> maps;
    std::shared_ptr<AIBotPreset> aiBotPreset;
    Handle<GameplayView> gameplayView;
    int matchCountdown = 0;
    /// Seconds left.
    float matchTimer = 0;
    /// From when arena, robots and bars are ready until the end.
    bool matchPrepareFinish = false;
    bool isLateGame = false;

    // Switches that every match sets afresh
    bool shouldShuffleBase = true;
    bool forceMap = false;
    int forceMapIndex = 0;
    bool disableMatchTimer = false;
    bool fallSpawn = true;
    bool useEncore = true;

    // Switches that stay as they are left
    bool showAIDebug = false;
    bool disableRespawn = false;
    bool holdForMatchMaking = false;
    /// The clock stops at 3 s, and neither it nor a full base ends the match.
    bool holdTimer = false;
    bool holdProgressBar = false;
    bool holdSpawnBattery = false;

    std::map<std::string, AIBehaviourConfig> aiBehaviours;
    Handle<StageManager> currentMap;
    /// By baseId.
    std::vector<int> basePercentages;
    /// The bases, the leader first.
    std::vector<Handle<StageObject>> ranking;
    /// The robots, by baseId. They are made in the first match and serve every later one.
    std::vector<Handle<CharacterController>> characterObjDictionary;
    Handle<CharacterController> playerCharacter;
    std::vector<Reward> matchRewards;
    Game::MatchData matchData;

private:
    Routine RunStart(bool showMatchMaking);
    Routine DropPlayerIn();
    Routine CountDown();
    CharacterController& TakeRobot(int id);
    void GiveBase(CharacterController& robot);
    void Equip(CharacterController& robot, const std::shared_ptr<BotData>& bot);
    void SpawnPlayer(CharacterController& robot);
    void SpawnBot(CharacterController& robot);
    void PlaceAtBase(CharacterController& robot) const;

    void RunClock(float dt);
    void CheckForEnd();
    void CoolSkills(float dt);
    void StartLateGame();
    bool IsInBattle() const;

    Handle<GameManager> gameManager;
    RandomManager* random = nullptr;
    std::vector<AIDifficulty> difficultiesPool;
    std::vector<int> usedAINameIdx;
    RoutineHandle startRoutine;
};

}  // namespace gb
