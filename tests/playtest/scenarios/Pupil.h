#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/RecordJson.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/result/MatchFinishView.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/scenarios/Services.h"
#include "playtest/scenarios/Shell.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/DialoguePopup.h"
#include "tutorial/overlay/TutorialPointer.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

enum class Temper {
    Keen,
    /// Is cut off at each new lesson, and taps about at random.
    Rough,
    /// Idles for a minute at each new lesson, dies in the first match, and sits out the first ordinary matches.
    Idle
};

/// A new player, who does what the overlay shows and otherwise plays on.
class Pupil {
public:
    Pupil(Playtest& test, Player& player, Temper temper)
        : test(test),
          player(player),
          isRough(temper == Temper::Rough),
          isIdle(temper == Temper::Idle),
          random(test.options.seed) {}

    /// All eight lessons, from a new save.
    void Play() {
        test.playsTutorials = true;
        Start();
        const double limit = test.clock.Seconds() + (isRough || isIdle ? 12000 : 4000);
        while (TutorialsDone() < 8) {
            test.Check(test.clock.Seconds() < limit,
                       "the tutorials end, not stall in " + EnumName(Game().tutorial->currTutorial));
            Step();
            NoticeFlyOver();
        }
        test.report["tutorials_done"] = TutorialsDone();
        test.report["matches"] = Game().userData->numberOfBattle;
        test.report["restarts"] = restarts;
        if (isRough) {
            test.report["cuts_on_paid_results"] = cutsOnPaidResults;
            test.Check(cutsOnPaidResults == 2, "it is cut off on the result screens of both scripted matches");
        }
        test.report["died_in_first_match"] = hasDied;
        CheckJournal();
    }

    void Start() {
        fighter.emplace(test);
        test.StartGame();
        WaitUntilReady(test);
    }

    /// Takes in a step that it has not seen, or does what the screen asks.
    void Step() {
        if (!NoticeLesson()) Act();
    }

    int TutorialsDone() const {
        return static_cast<int>(std::ranges::count(Game().userData->tutorialDatas, Parameter::TUTORIAL_FINISHED_FLAG,
                                                   &TutorialData::flags));
    }

private:
    GameManager& Game() const { return GameOf(test); }
    TutorialUI& Overlay() const { return *Game().ui->tutorialUI; }

    /// What the overlay asks for: its text, else the place where its hand has come to rest, else nothing.
    std::string Lesson() const {
        if (Overlay().dialoguePopup->IsShown()) return Overlay().tutorialText->text;
        const Image& hand = *Overlay().imageHand;
        if (!hand.IsLive() || hand.color.a < 1 || PointedAt()) return "";
        const Vec3 at = Overlay().hintHand->Object()->Position();
        return Format("the hand at {0}, {1}", static_cast<int>(at.x), static_cast<int>(at.y));
    }

    /// True when it has taken time over a step that it had not seen.
    bool NoticeLesson() {
        const std::string lesson = Lesson();
        if (lesson.empty() || !lessons.insert(lesson).second) return false;
        fighter->Steer(Vec3(0));
        test.Wait(0.7);
        test.Shot(Format("step-{0:00}", lessons.size()));
        if (isIdle) test.Wait(60);
        if (isRough) CutOff();
        return true;
    }

    /// The camera drawn back to show the whole arena, once, when the curtain over the new arena has gone.
    void NoticeFlyOver() {
        const CameraController& rig = *Game().cameraController;
        if (hasSeenFlyOver || Game().ui->currentState != GameState::Gameplay ||
            rig.camera->orthographicSize < 2 * rig.defaultOrthographicSize) {
            return;
        }
        hasSeenFlyOver = true;
        test.Wait(CURTAIN_SECONDS);
        test.Shot("fly-over");
    }

    /// A scripted match's result screen that has paid: a restart from here must neither pay again nor lose the pay.
    std::optional<TutorialEvent> PaidMatch() const {
        const TutorialEvent tutorial = Game().tutorial->currTutorial;
        const bool isScriptedMatch = tutorial == TutorialEvent::Intro || tutorial == TutorialEvent::Level2;
        // The result screen pays, and saves, as it lets Continue be pressed.
        const MatchFinishView* result = Game().ui->CurrentScreen<MatchFinishView>();
        const bool isPaid =
            Game().ui->currentState == GameState::MatchFinished && result && result->btnContinue->interactable;
        return isScriptedMatch && isPaid ? std::optional(tutorial) : std::nullopt;
    }

    std::string Holdings() const {
        const UserData& user = *Game().userData;
        return DumpJson(ToJsonValue(user.currencyInventories)) + DumpJson(ToJsonValue(user.garageInventories));
    }

    /// Kills the game without a suspend, as a flat battery would, and starts it again.
    void CutOff() {
        const std::optional<TutorialEvent> paid = PaidMatch();
        const std::string before = Holdings();
        test.KillGame();
        ++restarts;
        Start();
        if (!paid) return;
        ++cutsOnPaidResults;
        test.Check(Game().tutorial->IsDone(*paid), EnumName(*paid) + " is not played again after it has paid");
        test.Check(Holdings() == before, "the match's rewards are kept, and paid once");
    }

    void Act() {
        const bool isFighting = Game().offlineMatchManager->matchPrepareFinish;
        if (isRough && !isFighting && Game().tutorial->currTutorial == TutorialEvent::Garage && random() % 2 == 0) {
            player.TapAt(Vec2(random() % 1080, random() % 1920));
        }
        if (Overlay().buttonOverlayClick->IsLive()) {
            fighter->Steer(Vec3(0));
            player.TapAt({540, 900});
        } else if (Overlay().imageHand->IsLive() && Overlay().imageHand->color.a == 1 && !PointedAt()) {
            FollowTheHand();
        } else if (isIdle && !hasDied && isFighting && Game().stageManager->baseBuildings.at(1)->IsLive()) {
            RamTheRivalsBase();
        } else if (const SceneObject* target = PointedAt()) {
            DriveTo(*target);
        } else if (isFighting && isIdle && matchesSatOut < 2 && Game().tutorial->IsDone(TutorialEvent::Garage)) {
            SitOutTheMatch();
        } else if (isFighting) {
            fighter->Step();
        } else {
            PressOn();
        }
    }

    void SitOutTheMatch() {
        fighter->Steer(Vec3(0));
        test.WaitFor("the match to end", [this] { return !Game().offlineMatchManager->matchPrepareFinish; }, 600);
        test.report["matches_sat_out"] = ++matchesSatOut;
    }

    const SceneObject* PointedAt() const {
        const auto shown = std::ranges::find_if(Overlay().pointer, [](const auto& arrow) { return arrow->IsLive(); });
        return shown == Overlay().pointer.end() ? nullptr : (*shown)->target.Get();
    }

    void DriveTo(const SceneObject& target) {
        const bool isBreaking = target.tag == "StageObject";
        if (isBreaking && Game().tutorial->currTutorial == TutorialEvent::Intro && hasMoved) return fighter->Step();
        fighter->SteerTo(target.Position());
        test.Wait(0.1);
        hasMoved = true;
    }

    void RamTheRivalsBase() {
        const CharacterController& robot = *Game().offlineMatchManager->playerCharacter;
        fighter->Steer(
            Normalized(Game().stageManager->baseBuildings.at(1)->Object()->Position() - robot.Object()->Position()));
        test.Wait(0.1);
        hasDied = robot.currentState == CharacterState::Dead;
        test.Check(Game().tutorial->currTutorial == TutorialEvent::Intro, "it dies in the first match");
    }

    void FollowTheHand() {
        fighter->Steer(Vec3(0));
        const auto fingertip = [this] { return Vec2(Overlay().hintHand->Object()->LocalToWorld({0, 200, 0})); };
        const Vec2 before = fingertip();
        test.Wait(0.1);
        if (fingertip() == before) {
            player.TapAt(before);
            return test.Wait(0.3);
        }
        // It slides: watch a whole stroke, and copy it.
        Vec2 low = before;
        Vec2 high = before;
        for (const double end = test.clock.Seconds() + 1.1; test.clock.Seconds() < end; test.Step()) {
            if (fingertip().y < low.y) low = fingertip();
            if (fingertip().y > high.y) high = fingertip();
        }
        player.Drag(low, high, 0.8);
        test.Wait(0.3);
    }

    /// Presses the button that leads on, once it has been there long enough to be seen.
    void PressOn() {
        fighter->Steer(Vec3(0));
        test.Wait(0.3);
        if (IsShowingAnything()) return;
        for (const char* name : {"btnContinue", "rootButtonClaim", "RewardsMilestonePopup/closeButton", "buttonPlay"}) {
            if (!Player::CanTap(Player::Find(name))) continue;
            // What comes up with the button is read first.
            test.Wait(0.3);
            SceneObject* button = Player::Find(name);
            if (!IsShowingAnything() && Player::CanTap(button)) player.TapAt(Player::CenterOf(button));
            return;
        }
    }

    /// A hand, or a step that has not been taken in yet.
    bool IsShowingAnything() const {
        const std::string lesson = Lesson();
        return Overlay().imageHand->IsLive() || (!lesson.empty() && !lessons.contains(lesson));
    }

    void CheckJournal() {
        std::set<int> steps;
        for (const Json& event : JournalEvents(test, "publisher", "mission_step"))
            steps.insert(event.at("additional_data").at("mission_step_num").get<int>());
        test.report["mission_steps"] = steps.size();
        test.Check(isRough || steps.size() == 19, "all 19 mission steps are in the journal");
    }

    Playtest& test;
    Player& player;
    const bool isRough;
    const bool isIdle;
    bool hasDied = false;
    std::mt19937_64 random;
    std::optional<Fighter> fighter;
    std::set<std::string> lessons;
    int cutsOnPaidResults = 0;
    bool hasMoved = false;
    bool hasSeenFlyOver = false;
    static constexpr double CURTAIN_SECONDS = 2.5;
    int restarts = 0;
    int matchesSatOut = 0;
};

}  // namespace gb
