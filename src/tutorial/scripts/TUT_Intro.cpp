/*
 * Runs the first match as one long routine that awaits each lesson in turn. A lesson puts up its
 * text and arrows, then polls the live match state once a frame until the player has done what it
 * asks. SetTheStage hides what the early lessons don't need and turns respawning off, so the later
 * steps bring things back and revive robots themselves until FillTheBase turns it on again. The
 * lessons share tutorialObj, the first thing to break, and otherObj, the remaining breakables. The
 * tutorial is marked finished before the result screen is opened.
 */
#include "tutorial/scripts/TUT_Intro.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/config/Parameter.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/arena/CollectibleBox.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/arena/Tags.h"
#include "battle/hud/BaseFloatingView.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/CharacterStatus.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Reward.h"
#include "garage/result/MatchFinishView.h"
#include "garage/rewards/MatchRewardManager.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialPointer.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

namespace {

// These ids index robots, bases, floating views, progress bars and percentages alike, so one id
// reaches all that belongs to a side.
constexpr int PLAYER = 0;
constexpr int RIVAL = 1;

}  // namespace

// The order matters: SetTheStage picks the objects that LearnToDrive and BreakMore use, and
// BeatTheRival has to leave the rival dead, because FillTheBase starts by respawning it.
Routine TUT_Intro::Run() {
    game.main->gameSupport->trackingHandler->TrackMissionStarted("ftue", "ftue_core");
    co_await TakeOver(2);
    game.soundManager->StopAndPlayBGM(BGM::BattleFtue);
    SetTheStage();
    co_await DropPlayerIn();

    TrackStep(1, "intro_started");
    Show(Hud().characterFloatingView.at(PLAYER), true);
    ShowUI(0);
    co_await WaitForCoverTap();
    co_await LearnToDrive();
    co_await LearnToCarry();
    co_await BreakMore();
    co_await MeetTheRival();
    co_await BeatTheRival();
    co_await LearnToHeal();
    co_await FillTheBase();
    OnFinishMatchTutorial1();
    TrackStep(8, "intro_ended");
    co_await GoOnToTheNextMatch();
}

void TUT_Intro::SetTheStage() {
    Recast(Robot(RIVAL), 1, 0);
    Match().SetProgressBarColors();
    // With both flags on, a death in these lessons is handled by ReviveThePlayerIfDead, and the
    // rival stays dead once beaten. FillTheBase clears both.
    Match().disableRespawn = Arena().disableRespawn = true;
    Base(PLAYER).boxCount = game.main->gameConfig.mapConfig.tutorialPlayerBoxesBase;
    Base(RIVAL).boxCount = game.main->gameConfig.mapConfig.tutorialEnemyBoxesBase;
    for (int id = 0; id < std::ssize(Arena().baseBuildings); ++id) {
        Show(&Base(id), id == PLAYER);
        Show(Hud().baseFloatingView.at(id), id == PLAYER);
        Show(Hud().progressBars.at(id), false);
        ShowBars(id, false);
        Hud().characterFloatingView[id]->rootEnergy->SetActive(false);
    }

    otherObj.clear();
    for (const auto& object : Arena().activeObjects) {
        if (object->Object()->tag == Tags::BREAKABLE) otherObj.push_back(object);
    }
    // The first breakable becomes the target of the driving lesson and leaves the list; the others
    // stay hidden until BreakMore. With four breakables, one is the target and three remain. At
    // least one must be active, or at(0) throws.
    tutorialObj = otherObj.at(0);
    otherObj.erase(otherObj.begin());
    for (const auto& object : otherObj) Show(object, false);
}

void TUT_Intro::ShowBars(int id, bool isShown) const {
    const CharacterFloatingView& view = *Hud().characterFloatingView.at(id);
    Show(view.nameText, isShown);
    for (const auto& bar : {view.healthBar, view.healthBarRed, view.capacityBar}) Show(bar, isShown);
}

bool TUT_Intro::IsOnArena(const StageObject* object) const {
    return std::ranges::any_of(Arena().activeObjects, [&](const auto& active) { return active.Get() == object; });
}

// The slide is relative to the joystick's background: if that is at (0, 0), the hand goes from
// (110, -90) to (25, -160).
void TUT_Intro::ShowSlidingHand() const {
    const Vec2 start =
        Overlay().GetTargetPosition(Hud().virtualJoystick->joystickBackgroundTransform->Object()) + Vec2(110, -90);
    Overlay().AnimateHintHand(HandDirection::UpLeft, start, start - Vec2(85, 70), 1);
}

Routine TUT_Intro::LearnToDrive() {
    TrackStep(2, "intro_move");
    Show(Hud().virtualJoystick, true);
    ShowUI(1);
    ShowSlidingHand();
    Overlay().ShowPointer(tutorialObj->Object());
    co_await Until([this] { return PlayerRobot().moveUpdate != Vec3(0); });
    Overlay().HideHintHand();

    // The hand comes back for a player who has let go.
    constexpr float PATIENCE = 5;
    // Runs until the target has left the arena. Comparing the idle time before and after the
    // update makes the hand appear or vanish only on the frame that crosses the limit: going from
    // 4.99 to 5.01 starts the animation once, and the next frame doesn't restart it. Any push on
    // the stick sets idle back to 0 and hides the hand.
    for (float idle = 0; IsOnArena(tutorialObj);) {
        const bool wasHinting = idle >= PATIENCE;
        idle = Hud().virtualJoystick->direction == Vec3(0) ? idle + Time::Delta() : 0;
        if (idle >= PATIENCE && !wasHinting) ShowSlidingHand();
        if (idle < PATIENCE && wasHinting) Overlay().HideHintHand();
        co_await NextFrame();
    }
    Overlay().HideHintHand();
    Overlay().HidePointer();
}

Routine TUT_Intro::LearnToCarry() {
    Show(Hud().characterFloatingView[PLAYER]->capacityBar, true);
    ShowUI(2);
    TrackStep(3, "intro_collect_materials");
    // A cube can hide behind the robot's own load: after a while the arrow shows where the next one lies.
    constexpr float PATIENCE = 4;
    // Ends when no box is left on the floor, which also keeps front() valid. The arrow is set
    // again only if it is off or points at another box, so it isn't restarted every frame.
    for (float waited = 0; !Arena().boxesInFloor.empty(); waited += Time::Delta()) {
        SceneObject* next = Arena().boxesInFloor.front()->Object();
        const TutorialPointer& arrow = *Overlay().pointer.at(0);
        if (waited >= PATIENCE && !(arrow.IsLive() && arrow.target.Get() == next)) Overlay().ShowPointer(next);
        co_await NextFrame();
    }
    Overlay().HidePointer();

    // The player stays frozen while the camera visits the base and returns, and is released only
    // when the view is back on the robot.
    FreezePlayer(true);
    Overlay().ShowPointer(Base(PLAYER).Object());
    co_await PanTo(Base(PLAYER).Object()->Position(), 0.5f);
    ShowUI(3);
    co_await UnscaledSeconds(1);
    co_await PanTo(PlayerRobot().Object()->Position(), 0.5f);
    TrackStep(4, "intro_material_to_base");
    FreezePlayer(false);
    // Its load may be gone before it is that near, and nothing then draws it closer.
    co_await Until([this] {
        return Distance(PlayerRobot(), Base(PLAYER)) <= 2 * Parameter::TILE_TO_UNIT || PlayerRobot().Load() == 0;
    });
    Overlay().HidePointer();
}

Routine TUT_Intro::BreakMore() {
    std::vector<SceneObject*> targets;
    // targets is filled in the order of otherObj, so index i means the same object in both. The
    // pointer indexes below depend on that.
    for (const auto& object : otherObj) {
        Show(object, true);
        object->InstantBuild();
        targets.push_back(object->Object());
    }
    Hud().progressBarsRoot->SetActive(true);
    Show(Hud().progressBars[PLAYER], true);
    ShowUI(4);
    Overlay().ShowPointerMultiple(targets);
    // A full robot is shown the way home, and then the junk again.
    bool isLeadingHome = false;
    // Both goals must be met: with four objects waiting to respawn but the base at 40 percent, the
    // lesson goes on.
    while (Arena().respawnObjects.size() < 4 || Match().basePercentages[PLAYER] < 50) {
        if (PlayerRobot().IsFull() != isLeadingHome) {
            isLeadingHome = !isLeadingHome;
            if (isLeadingHome) {
                Overlay().ShowPointer(Base(PLAYER).Object());
            } else {
                Overlay().ShowPointerMultiple(targets);
            }
        }
        // Skipped while leading home, since the only arrow is then the base's and index 0 would
        // hide it. After the way home, arrows are shown for all targets again, and this pass
        // removes those of the broken ones in the same frame.
        for (size_t i = 0; i < otherObj.size() && !isLeadingHome; ++i) {
            if (!IsOnArena(otherObj[i])) Overlay().HidePointerByIndex(i);
        }
        co_await NextFrame();
    }
    Overlay().HidePointer();
}

Routine TUT_Intro::MeetTheRival() {
    TrackStep(5, "intro_spawn_enemy");
    Overlay().HideTutorialText();
    co_await Seconds(0.3f);

    CharacterController& rival = Robot(RIVAL);
    FreezePlayer(true);
    for (const int id : {PLAYER, RIVAL}) ShowBars(id, true);
    for (const Component* part :
         std::initializer_list<const Component*>{&rival, &Base(RIVAL), Hud().progressBars[RIVAL],
                                                 Hud().baseFloatingView[RIVAL], Hud().characterFloatingView[RIVAL]})
        Show(part, true);
    Hud().characterFloatingView[RIVAL]->SetView(rival);
    // One box for each ten of capacity, rounded up: a capacity of 50 gives five boxes, and 45
    // gives five as well.
    for (int tenths = 0; tenths < rival.characterStatus.capacity; tenths += 10) {
        CollectibleBox* box = CollectibleBox::SpawnHidden(game, Base(RIVAL).Object());
        box->Object()->SetActive(true);
        rival.CollectBox(*box);
    }

    co_await PanTo(rival.Object()->Position(), 1);
    co_await UnscaledSeconds(TutorialUI::TUTORIAL_BLOCK_DELAY);
    ShowUI(5);
    co_await WaitForCoverTap();
    Overlay().HideTutorialText();
    co_await PanTo(PlayerRobot().Object()->Position(), 1);
    co_await UnscaledSeconds(TutorialUI::TUTORIAL_BLOCK_DELAY);
}

Routine TUT_Intro::BeatTheRival() {
    ShowUI(6);
    Overlay().ShowPointer(Robot(RIVAL).Object());
    FreezePlayer(false);
    RoutineHandle patrol = game.StartRoutine(EnemyPatrol());
    while (Robot(RIVAL).currentState != CharacterState::Dead) {
        ReviveThePlayerIfDead(false);
        co_await NextFrame();
    }
    // The loop leaves right after a frame without checking the player again, so this call catches
    // a player who died in the same frame as the rival.
    ReviveThePlayerIfDead(false);
    Robot(RIVAL).DetachBoxInHand(true);
    // The patrol ends by itself only when the map is gone, so it has to be stopped here.
    patrol.Stop();
    Overlay().HidePointer();

    TrackStep(6, "intro_kill_enemy");
    FreezePlayer(true);
    ShowUI(7);
    co_await WaitForCoverTap();
    Overlay().HideTutorialText();
    FreezePlayer(false);
}

// Visits the points in order and wraps round: after index 3 of four points comes 0. There must be
// at least one point, since their number is the divisor.
Routine TUT_Intro::EnemyPatrol() {
    for (size_t index = 0; Match().currentMap;) {
        if (DriveToPatrolPoint(Robot(RIVAL), index)) index = (index + 1) % Arena().patrolPos.size();
        co_await NextFrame();
    }
}

void TUT_Intro::ReviveThePlayerIfDead(bool dropsBoxes) {
    CharacterController& player = PlayerRobot();
    const bool isDead = player.currentState == CharacterState::Dead;
    // exchange stores the present state and returns the previous one, so a respawn starts only on
    // the first call that finds the player dead. Later calls see true and return, until one finds
    // the player alive and sets the flag back. The waiting loops therefore call this every frame.
    if (std::exchange(isRespawning, isDead) || !isDead) return;
    if (dropsBoxes) player.DetachBoxInHand(true);
    player.respawnCoroutine = Match().StartRoutine(Match().RespawnDeadCharacter(&player));
}

Routine TUT_Intro::LearnToHeal() {
    Overlay().ShowPointer(Base(PLAYER).Object());
    while (Distance(PlayerRobot(), Base(PLAYER)) > Base(PLAYER).radius) {
        ReviveThePlayerIfDead(true);
        co_await NextFrame();
    }
    ReviveThePlayerIfDead(true);
    Overlay().HidePointer();
    ShowUI(9);
    TrackStep(7, "intro_base_heal");
}

// Runs beside FillTheBase, so that the player can already gather while the texts change.
Routine TUT_Intro::SayGoodAsNew() {
    co_await UnscaledSeconds(3);
    ShowUI(10);
    co_await UnscaledSeconds(3);
    Overlay().HideTutorialText();
}

Routine TUT_Intro::FillTheBase() {
    RoutineHandle speech = game.StartRoutine(SayGoodAsNew());
    // The rival died while respawns were off, so its return is started by hand.
    Robot(RIVAL).respawnCoroutine = Match().StartRoutine(Match().RespawnDeadCharacter(&Robot(RIVAL)));
    Match().disableRespawn = Arena().disableRespawn = false;
    // While this is held, the bars are drawn by UpdateProgressBar below. GoOnToTheNextMatch
    // releases it.
    Match().holdProgressBar = true;
    // The clock is held, so the rival must not be able to use the arena up.
    Arena().maxMaterials = INT32_MAX;
    for (const auto& object : otherObj) Arena().RespawnResource(*object);
    for (bool isLeadingHome = false; std::ssize(Base(PLAYER).boxes) < Base(PLAYER).boxCount;) {
        UpdateProgressBar();
        const bool wasLeadingHome = isLeadingHome;
        // Leading home begins with a full load and lasts until the load is 0. Without the second
        // half, the arrow would vanish as soon as the first box was delivered.
        isLeadingHome = PlayerRobot().IsFull() || (isLeadingHome && PlayerRobot().Load() > 0);
        if (isLeadingHome && !wasLeadingHome) Overlay().ShowPointer(Base(PLAYER).Object());
        if (!isLeadingHome) Overlay().HidePointer();
        co_await NextFrame();
    }
    // The loop ends before drawing the box that filled the base, so the bars are brought up to
    // date once more.
    UpdateProgressBar();
    // The base may be full before the six seconds of speech are over, and its text would then
    // appear over what follows.
    speech.Stop();
    Overlay().HideAll();
}

/// By percentage, since the two bases are of different sizes.
void TUT_Intro::UpdateProgressBar() const {
    const std::vector<int>& percentages = Match().basePercentages;
    for (const int id : {PLAYER, RIVAL}) Hud().ShowProgress(id, percentages[id]);
    // A tie goes to the player, as the comparison is strict. The sum of both ids less the leader's
    // gives the other side: 0 + 1 - 1 = 0.
    const int leader = percentages[PLAYER] < percentages[RIVAL] ? RIVAL : PLAYER;
    Hud().progressBars[leader]->Object()->SetSiblingIndex(1);
    Hud().progressBars[PLAYER + RIVAL - leader]->Object()->SetSiblingIndex(2);
}

/// Only the scrap is won; the blueprints go back into the pool.
void TUT_Intro::OnFinishMatchTutorial1() {
    std::vector<Reward> rewards = game.matchRewardManager->GetRewardsAtRank(Match().RankOf(PLAYER), PLAYER);
    // Must come before the erase below, which drops the blueprints. Walking backwards returns them
    // in reverse: rewards A, B go into the pool as B, A.
    for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward) {
        if (reward->rewardType == RewardType::Blueprint) game.userData->blueprintPools.push_back(reward->itemId);
    }
    std::erase_if(rewards, [](const Reward& reward) { return reward.rewardType != RewardType::ScrapMaterials; });
    const Action putStripAway = [strip = game.ui->currencyView] {
        Show(strip->buttonSetting, true);
        Show(strip, false);
    };
    // Done from here on: the result screen saves as it pays, and a restart must not pay for this match again.
    game.tutorial->FinishTutorial(handle);
    Match().Conclude({false, rewards, putStripAway});
}

Routine TUT_Intro::GoOnToTheNextMatch() {
    co_await Until([this] { return game.ui->CurrentScreen<MatchFinishView>() != nullptr; });
    MatchFinishView& result = *game.ui->CurrentScreen<MatchFinishView>();
    result.KeepPlaces(Parameter::TOTAL_CHARACTER_TUTORIAL);
    // The button's own listeners are cleared so that the one below alone decides where it leads:
    // straight into the next match.
    result.btnContinue->onClick.Clear();
    result.btnContinue->onClick.Listen(&result, [this, &result] {
        if (!result.IsStateCorrect()) return;
        // FlyIn in the second match looks for this popup in the queue and allows it time before
        // removing it.
        game.ui->QueuePopup(PopupState::loadingTransition);
        game.ui->ChangeState(GameState::Gameplay);
        result.rootRewardContainer->SetActive(false);
    });
    co_await Until([this] { return IsIn(GameState::MatchFinished); });
    ShowUI(8);
    co_await Until([this] { return !IsIn(GameState::MatchFinished); });
    Overlay().HideTutorialText();
    // The holds are released only after the player has left the result screen.
    Match().holdProgressBar = Match().holdTimer = Match().holdSpawnBattery = false;
}

}  // namespace gb
