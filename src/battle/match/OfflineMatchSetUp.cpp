/*
 * Sets up a match against bots, from resetting its switches to the moment the player may move.
 * StartOfflineMatch writes the defaults and starts the RunStart routine, which waits for the
 * battle, builds the map, hands each robot a base and then runs the drop and the countdown. Robots
 * are kept from match to match and only equipped afresh, whereas the map is instantiated anew and
 * destroyed by ResetEverything. A robot's id ties it to its base, its colours and its base's
 * floating view.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/BaseFloatingView.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/MatchMakingView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/CameraController.h"
#include "battle/match/EncoreManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/match/Opponents.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "engine/flow/Wait.h"
#include "engine/render/Model.h"
#include "engine/ui/Text.h"
#include "garage/inventory/InventoryManager.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialManager.h"

namespace gb {

constexpr int TUTORIAL_MAP_COUNT = 2;
constexpr int COUNTDOWN_STEPS = 2;

// RunStart reads these switches a frame later at the earliest, so a caller or script has to change
// them after this call. Values set before it are overwritten here.
void OfflineMatchManager::StartOfflineMatch(bool showMatchMaking) {
    gameplayView = gameManager->ui->CurrentScreen<GameplayView>();
    matchData.Reset();
    gameManager->modelFactory->CheckParticle();

    shouldShuffleBase = true;
    forceMap = false;
    forceMapIndex = 0;
    isLateGame = false;
    fallSpawn = true;
    disableMatchTimer = true;
    useEncore = true;
    matchCountdown = COUNTDOWN_STEPS;
    currentMatchState = OfflineMatchState::Init;
    matchTimer = static_cast<float>(setMatchTime);
    gameplayView->matchTimerText->text = std::to_string(setMatchTime);
    gameplayView->virtualJoystick->disableJoystick = true;

    // An earlier start that is still waiting is ended before its handle is replaced.
    startRoutine.Stop();
    startRoutine = StartRoutine(RunStart(showMatchMaking));
}

// The map has to come before the robots, because SpawnPlayers hands out its bases. Both are in
// place before the fake matchmaking is shown, and the state stays Init until that view is done.
Routine OfflineMatchManager::RunStart(bool showMatchMaking) {
    co_await NextFrame();
    co_await Until([this] { return IsInBattle(); });
    // Short frames may have held no fixed step so far, and this is a script's last chance to change the switches.
    gameManager->tutorial->Poll();

    if (useEncore) gameManager->encoreManager->Reset(gameplayView);
    GenerateMap(forceMap, forceMapIndex);
    SpawnPlayers();
    UpdateProgressBar();
    SetProgressBarColors();
    matchPrepareFinish = true;
    if (showMatchMaking) co_await gameplayView->matchMakingView->FakeMatchMaking();

    currentMatchState = OfflineMatchState::Playing;
    // Counted after the fake matchmaking, so a start that is stopped during it does not add a
    // battle.
    ++gameManager->userData->numberOfBattle;
    TrackingHandler& tracking = *gameManager->main->gameSupport->trackingHandler;
    tracking.TrackMissionStarted("ai_battle", "scavange_match", tracking.AIBattleStartAdditionalData());
    if (fallSpawn) co_await DropPlayerIn();
    if (matchCountdown > 0) co_await CountDown();
    // The clock and the joystick, both held since StartOfflineMatch, are released only when the
    // landing and the countdown are over.
    disableMatchTimer = false;
    fallSpawn = false;
    gameplayView->virtualJoystick->disableJoystick = false;
}

Routine OfflineMatchManager::DropPlayerIn() {
    // Shared rather than a plain local, because the callback may still fire after this routine was
    // stopped and its frame is gone.
    const auto hasLanded = std::make_shared<bool>(false);
    playerCharacter->DoSpawnAnimation([hasLanded] { *hasLanded = true; });
    co_await Until([hasLanded] { return *hasLanded; });
}

// From 2 it shows 2 and 1 for a second each, then hides the number and wakes the bots. When
// matchCountdown is 0, RunStart skips the whole method, including the pointer and StartAI.
Routine OfflineMatchManager::CountDown() {
    for (; matchCountdown > 0; --matchCountdown) {
        gameplayView->ShowMatchcountdown(true, matchCountdown);
        co_await Seconds(1);
    }
    gameplayView->ShowMatchcountdown(false, 0);
    gameplayView->ShowPlayerPointer(true);
    for (CharacterController* robot : characterObjDictionary) {
        if (robot->isBot) robot->aiManager->StartAI();
    }
}

void OfflineMatchManager::GenerateMap(bool forceMode, int index) {
    // A match that was left without its result screen has not been torn down.
    if (currentMap) ResetEverything();
    if (!forceMode) {
        // The upper bound is exclusive and the last two maps stay out of the draw: with 10 maps
        // the call is (0, 8) and yields 0 to 7. Those two are reached only by forcing their index.
        index = gameManager->randomManagers[1]->NextRandomRange(0, static_cast<int>(maps.size()) - TUTORIAL_MAP_COUNT);
    }
    currentMap = maps.at(index)->Instantiate<StageManager>();
    gameManager->SetStage(*currentMap);
    basePercentages.assign(currentMap->baseBuildings.size(), 0);
    // Taken before SpawnPlayers shuffles baseBuildings, so the ranking starts in the map's own
    // order.
    ranking = currentMap->baseBuildings;
}

// Ids run upward from 0, as TakeRobot requires, and id 0 is the player.
void OfflineMatchManager::SpawnPlayers() {
    aiBotPreset->Reset();
    const int trophies = gameManager->inventory->GetCurrencyAmount(CurrencyType::Trophy);
    difficultiesPool = DifficultyPool(gameManager->main->gameConfig.aiConfig.difficultyConfigs, trophies);
    Util::Shuffle(difficultiesPool, *random);
    // Has to happen before the loop: a robot gets the base at the position of its id, so the
    // shuffle decides who starts where.
    if (shouldShuffleBase) Util::Shuffle(currentMap->baseBuildings, *random);
    usedAINameIdx.clear();

    for (int id = 0; id < Parameter::TOTAL_CHARACTER_DEFAULT; ++id) {
        CharacterController& robot = TakeRobot(id);
        GiveBase(robot);
        if (robot.isBot) {
            SpawnBot(robot);
        } else {
            SpawnPlayer(robot);
        }
        robot.Overhead().Init(*gameManager, *gameplayView);
        robot.Overhead().SetView(robot);
    }
}

// Makes the robot on first use and returns the same one in later matches. An id may be at most the
// number of robots made so far; a higher one would index past the end of the list.
CharacterController& OfflineMatchManager::TakeRobot(int id) {
    if (id == std::ssize(characterObjDictionary)) {
        const bool isBot = id != 0;
        CharacterController* made = gameManager->botManager->SpawnCharacter(*gameManager->characterPrefab, isBot, id);
        made->DoInit(*gameManager, true, isBot);
        made->colorIndicator->SetMaterial(gameManager->asset->GetPlayerIndicatorColor(id));
        characterObjDictionary.push_back(made);
        if (!isBot) playerCharacter = made;
    }
    // Written on each call, not just on creation, since the view is fetched anew for every match.
    CharacterController& robot = *characterObjDictionary[id];
    robot.baseId = id;
    robot.indicatorColor = AssetManager::GetPlayerColorCode(id);
    robot.gameplayView = gameplayView;
    return robot;
}

// Links robot and base through baseId, which also picks the base's model, colour and floating
// view. The map therefore needs at least as many bases as there are robots, or at() throws.
void OfflineMatchManager::GiveBase(CharacterController& robot) {
    StageObject& base = *currentMap->baseBuildings.at(robot.baseId);
    base.baseId = robot.baseId;
    base.baseOwner = &robot;
    base.SetModelByIndex(robot.baseId);
    if (base.colorIndicator) base.colorIndicator->SetMaterial(gameManager->asset->GetBaseIndicatorColor(robot.baseId));

    BaseFloatingView& view = *gameplayView->baseFloatingView.at(robot.baseId);
    view.Init(*gameManager);
    view.SetView(base);
}

void OfflineMatchManager::SpawnPlayer(CharacterController& robot) {
    const UserData& user = *gameManager->userData;
    Equip(robot, user.ownedBots.at(user.currentUsedBot));
    robot.playerName = user.userSetting.displayName;
    robot.SetVirtualJoystick();
    gameManager->cameraController->DoInit(*gameManager);
    gameplayView->SetSkillButton(static_cast<int>(robot.skills.size()), robot);
}

void OfflineMatchManager::SpawnBot(CharacterController& robot) {
    // The pool is not used up by a draw, so each bot has the full odds: with 70 easy and 30 hard
    // entries, 30 in 100 for hard every time. The same entry picks the preset and is stored as
    // aiDifficulty.
    const int drawn = random->NextRandomRange(0, static_cast<int>(difficultiesPool.size()));
    const AIBotPreset::Opponent opponent = aiBotPreset->GetBotDataFromPreset(difficultiesPool[drawn], *random, true);
    Equip(robot, opponent.bot);
    robot.playerName = GetAIBotNameFromCopy();
    robot.aiManager->ApplyBehaviour(GetBehaviour(opponent.behaviourName));
    robot.aiManager->aiPresetName = opponent.presetName;
    robot.aiManager->aiDifficulty = difficultiesPool[drawn];
}

void OfflineMatchManager::Equip(CharacterController& robot, const std::shared_ptr<BotData>& bot) {
    // ResetEverything switched a reused robot off, so it is switched on again before it is dressed
    // and placed.
    robot.Object()->SetActive(true);
    robot.SetSkinAndSkill(bot);
    PlaceAtBase(robot);
    robot.PrepareDeathBoxes();
    AddMaterialsCount(gameManager->main->gameConfig.generalConfig.resourceSpawnFromCharacterDeath);
}

// Relies on the baseId from TakeRobot and on the order of baseBuildings, which must not change
// once the bases are handed out.
void OfflineMatchManager::PlaceAtBase(CharacterController& robot) const {
    const SceneObject& spawn = *currentMap->baseBuildings.at(robot.baseId)->charSpawnPosTransform;
    robot.SetPosition(spawn.Position(), spawn.Rotation());
}

std::string OfflineMatchManager::GetAIBotNameFromCopy() {
    // FreeNameNumber would loop forever with every number taken, so the list starts over once it
    // is full, and names may then repeat.
    if (std::ssize(usedAINameIdx) >= Parameter::AI_BOT_NAME_COUNT) usedAINameIdx.clear();
    const int number = FreeNameNumber(random->NextRandomRange(1, Parameter::AI_BOT_NAME_COUNT + 1), usedAINameIdx);
    usedAINameIdx.push_back(number);
    return Orvel::Copy().GetCopy(Util::ParseEnum<CopyEnum>("AI_NAME_" + std::to_string(number)));
}

// Returns a copy, so the bot's behaviour does not hang on the lifetime of the configuration. The
// fallback needs at least one behaviour in the default configuration.
AIBehaviourConfig OfflineMatchManager::GetBehaviour(const std::string& label) const {
    if (const auto found = aiBehaviours.find(label); found != aiBehaviours.end()) return found->second;
    Log::Warning("aiConfig.behaviours has none labelled \"{}\"; the bot plays the default one", label);
    return AIConfig::GetDefault().behaviours.front();
}

// Robots are stripped and switched off but stay in characterObjDictionary, where TakeRobot finds
// them for the next match. The map is destroyed, so the references to the stage and the followed
// robot are cleared with it.
void OfflineMatchManager::ResetEverything() {
    startRoutine.Stop();
    for (CharacterController* robot : characterObjDictionary) {
        robot->StopRespawnCoroutine();
        robot->Object()->SetActive(false);
        robot->ClearSkinAndSkill();
        robot->ClearVirtualJoystick();
    }
    ranking.clear();
    if (currentMap) currentMap->Object()->Destroy();
    gameManager->stageManager = nullptr;
    gameManager->cameraController->characterToFollow = nullptr;
}

}  // namespace gb
