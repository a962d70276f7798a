/*
 * Runs the second match as a chain of awaited lessons: charge up, lure one bot close, bite it,
 * then win the opened match by filling the base. SetTheStage hides the arena's objects except the
 * bases and the one that the charging lesson points at, and OpenTheArena brings them back along
 * with the robots and starts the bots' AI. From then on, FillTheBase keeps the bots from
 * outrunning the player by swapping their AI for aimless patrols. The result is concluded with a
 * fixed blueprint for first place, which ShowThePrize then points out.
 */
#include "tutorial/scripts/TUT_Level2.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/config/Parameter.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/ai/AITest.h"
#include "battle/arena/ObjectType.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillButton.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/CharacterStatus.h"
#include "battle/robot/KillType.h"
#include "engine/core/Random.h"
#include "engine/flow/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Reward.h"
#include "garage/result/ItemRewardMatch.h"
#include "garage/result/MatchFinishView.h"
#include "garage/rewards/MatchRewardManager.h"
#include "garage/rewards/RewardParticle.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

namespace {

/// The bot that is bitten.
constexpr int VICTIM = 2;
/// Percent: a bot whose base is fuller stops gathering.
constexpr int BOT_LIMIT = 69;

}  // namespace

// LureARival must come before LearnToBite, because it brings the victim into range and shows the
// skill button that the bite is tied to. The timer's hold is lifted only after the result screen
// has been left.
Routine TUT_Level2::Run() {
    co_await TakeOver(1);
    game.soundManager->StopAndPlayBGM(BGM::Battle);
    SetTheStage();
    co_await FlyIn();

    TrackStep(9, "first_match_started");
    co_await DropPlayerIn();
    ShowUI(0);
    co_await WaitForCoverTap();
    co_await LearnToCharge();
    co_await LureARival();
    co_await LearnToBite();
    OpenTheArena();
    co_await FillTheBase();
    OnFinishMatchTutorial2();
    TrackStep(12, "first_match_ended");
    co_await ShowThePrize();
    Match().holdTimer = false;
}

void TUT_Level2::SetTheStage() {
    Show(&PlayerRobot(), false);
    for (int id = 1; id < std::ssize(Match().characterObjDictionary); ++id) Recast(Robot(id), 2, id <= 2 ? 0 : 1);
    Match().SetProgressBarColors();
    // At least 1, so a setting of 0 can't divide by zero. The division drops the remainder: 25
    // boxes by 2 leaves 12.
    const int division = std::max(1, game.main->gameConfig.generalConfig.reduceBaseMaterialByDivision);
    for (const auto& base : Arena().baseBuildings) base->boxCount /= division;

    // The last active object is the one for the charging lesson. It is taken out of the list along
    // with the bases, so those stay visible when the rest is hidden.
    tutorialObj = Arena().activeObjects.back();
    objects = Arena().activeObjects;
    std::erase_if(objects, [this](const auto& object) {
        return object == tutorialObj || object->objectType == ObjectType::Base;
    });
    for (const auto& object : objects) Show(object, false);
}

Routine TUT_Level2::FlyIn() {
    UIManager& ui = *game.ui;
    // The last match's scrap is still on its way to the counter, and puts the strip away when it has landed.
    if (std::ranges::any_of(ui.rewardParticlePool, [](const auto& icon) { return icon->IsAnimating(); })) {
        Show(ui.currencyView->buttonSetting, false);
        Show(ui.currencyView, true);
    }
    CameraController& rig = *game.cameraController;
    constexpr float WIDE = 50;
    // Widens the view at once and keeps the former size, to which the tween below returns while
    // the camera pans to the player.
    const float usual = std::exchange(rig.camera->orthographicSize, WIDE);
    rig.cameraFollow = false;
    rig.Object()->SetPosition({rig.offsetPosX + 5, rig.offsetPosY, rig.offsetPosZ});
    // Coming from the first match, the loading popup may still be queued. It gets 1.5 seconds,
    // then all its entries are taken off the queue.
    if (ui.PopupQueueContains(PopupState::loadingTransition)) {
        co_await Seconds(1.5f);
        std::erase_if(ui.popupQueues,
                      [](const PendingPopup& entry) { return entry.state == PopupState::loadingTransition; });
    }
    co_await Seconds(3);
    Tween::Value(&rig, WIDE, usual, 1, [&rig](float size) { rig.camera->orthographicSize = size; });
    co_await PanTo(PlayerRobot().Object()->Position(), 1);
}

Routine TUT_Level2::LearnToCharge() {
    Show(Hud().virtualJoystick, true);
    ShowUI(4);
    Overlay().ShowPointer(tutorialObj->Object());
    // Health is refilled every frame until the energy is full, so damage can't build up during
    // this lesson.
    for (CharacterStatus& status = PlayerRobot().characterStatus; status.energy < status.maxEnergy;) {
        status.currentHealth = status.maxHealth;
        co_await NextFrame();
    }
    Overlay().HidePointer();
    TrackStep(10, "first_match_collect_battery");
    Match().holdSpawnBattery = false;
}

Routine TUT_Level2::LureARival() {
    Show(Hud().skillView, true);
    Hud().skillView->RefreshSkillButtons();
    Overlay().HideTutorialText();
    CharacterController& victim = Robot(VICTIM);
    Show(&victim, true);
    for (const int id : {0, VICTIM}) {
        Show(Hud().characterFloatingView.at(id), true);
        Hud().characterFloatingView[id]->SetView(Robot(id));
    }

    const float crunchRange = game.main->gameConfig.skillConfig.crunch.targetRangeInTile * Parameter::TILE_TO_UNIT;
    while (Distance(victim, PlayerRobot()) > crunchRange) {
        // The heading is worked out anew each frame, so the bot follows a player who moves away.
        // The loop ends at the crunch skill's range, turned from tiles into world units.
        victim.botDirection = Normalized(PlayerRobot().Object()->Position() - victim.Object()->Position());
        co_await NextFrame();
    }
    // Both are cleared, so that neither steering nor leftover speed carries the bot on while the
    // player reads.
    victim.botDirection = Vec3(0);
    victim.rigidbody->SetVelocity(Vec3(0));
}

Routine TUT_Level2::LearnToBite() {
    FreezePlayer(true);
    const Handle<SkillButton> button = Hud().skillView->buttons.at(0);
    Overlay().ShowHintHand(HandDirection::UpRight, Overlay().GetTargetPosition(button->Object()) + Vec2(-85, -185));
    ShowUI(2);
    CharacterController& victim = Robot(VICTIM);
    // The damage equals the victim's whole current health, so one press is enough however healthy
    // it is. The listener refers to locals of this routine and is registered under the game, by
    // which it is removed once the victim is down.
    button->onPressed.Listen(
        &game, [&] { victim.DamageTaken(victim.characterStatus.currentHealth, &PlayerRobot(), KillType::Crunch); });
    co_await Until([&] { return victim.characterStatus.currentHealth <= 0; });
    button->onPressed.Remove(&game);

    TrackStep(11, "first_match_kill_enemy_using_skill");
    Overlay().HideAll();
    Overlay().ShowBubbleText(*PlayerRobot().Object());
    co_await UnscaledSeconds(3);
    Overlay().HideBubbleText();
    FreezePlayer(false);
}

void TUT_Level2::OpenTheArena() {
    ShowUI(3);
    // Hides the text later without holding up the routine, so the match opens at once.
    Tween::DelayedCall(&game, 3, [this] { Overlay().HideTutorialText(); });
    // Views are looked up by the robot's baseId rather than by its place in the list. A bot still
    // at zero health doesn't get its AI started here.
    for (const auto& robot : Match().characterObjDictionary) {
        Show(robot, true);
        Show(Hud().characterFloatingView.at(robot->baseId), true);
        Hud().characterFloatingView[robot->baseId]->SetView(*robot);
        if (robot->isBot && robot->characterStatus.currentHealth > 0) robot->aiManager->StartAI();
    }
    for (const auto& object : objects) {
        Show(object, true);
        object->InstantBuild();
    }
    Hud().progressBarsRoot->SetActive(true);
    Hud().rootTimer->SetActive(true);
    Match().disableMatchTimer = false;
}

Routine TUT_Level2::FillTheBase() {
    // One slot for each robot id; slot 0 is the player's and stays unused.
    std::vector<RoutineHandle> patrols(Match().characterObjDictionary.size());
    while (std::ssize(Base(0).boxes) < Base(0).boxCount) {
        for (int id = 1; id < std::ssize(patrols); ++id) {
            // A bot at 69 percent still gathers, and one at 70 is sent on patrol. The check for a
            // running AI keeps a bot already on patrol from being given a new one each frame.
            if (Match().basePercentages[id] <= BOT_LIMIT || !Robot(id).aiManager->aiRunning) continue;
            Robot(id).aiManager->StopAI();
            patrols[id].Stop();
            patrols[id] = game.StartRoutine(EnemyPatrol(id));
        }
        co_await NextFrame();
    }
    for (RoutineHandle& patrol : patrols) patrol.Stop();
}

// Lasts while the base is above the limit, drawing another random point at each arrival. When the
// base falls to the limit or below, the bot gets its AI back, and FillTheBase can stop it again
// later.
Routine TUT_Level2::EnemyPatrol(int id) {
    const auto drawPoint = [this] { return Random::Range(0, static_cast<int>(Arena().patrolPos.size())); };
    for (int point = drawPoint(); Match().currentMap && Match().basePercentages[id] > BOT_LIMIT;) {
        if (DriveToPatrolPoint(Robot(id), point)) point = drawPoint();
        co_await NextFrame();
    }
    // The map comes first in the test, as the loop may also have ended because the match is gone.
    if (Match().currentMap && Robot(id).currentState != CharacterState::Dead) Robot(id).aiManager->StartAI();
}

/// First place wins the blueprint that the garage's lesson needs.
void TUT_Level2::OnFinishMatchTutorial2() {
    const int rank = Match().RankOf(0);
    std::vector<Reward> rewards = game.matchRewardManager->GetCurrenciesAtRank(rank, 0);
    // Ranks count from 0. The blueprint goes in front of the currencies because ShowThePrize
    // lights up the first tile.
    if (rank == 0) rewards.insert(rewards.begin(), {RewardType::Blueprint, 1, "S11"});
    // Done from here on, as the first match is: the result screen saves as it pays.
    game.tutorial->FinishTutorial(handle);
    Match().Conclude({false, rewards});
}

Routine TUT_Level2::ShowThePrize() {
    co_await Until([this] { return IsIn(GameState::MatchFinished); });
    const MatchFinishView& result = *game.ui->CurrentScreen<MatchFinishView>();
    // The spotlight is larger than the tile: one 100 wide gets a light of 140. There must be at
    // least one reward tile, or at(0) throws.
    const RectTransform& tile = result.itemRewards.at(0)->Rect();
    // Only the winner has a blueprint to look at.
    constexpr size_t PRIZE = 5;
    constexpr size_t NO_PRIZE = 6;
    ShowUI(Match().RankOf(0) == 0 ? PRIZE : NO_PRIZE);
    Overlay().ShowSpotLight(Overlay().GetTargetPosition(tile.Object()), tile.Size() * 1.4f);
    co_await WaitForCoverTap();

    Overlay().HideAll();
    Overlay().ShowHintHand(HandDirection::UpLeft,
                           Overlay().GetTargetPosition(result.btnContinue->Object()) + Vec2(100, -100));
    co_await Until([this] { return !IsIn(GameState::MatchFinished); });
    Overlay().HideHintHand();
}

}  // namespace gb
