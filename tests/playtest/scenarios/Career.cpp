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
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Services.h"
#include "playtest/scenarios/Shell.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/DialoguePopup.h"
#include "tutorial/overlay/TutorialPointer.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

namespace {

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

    void Play() {
        test.playsTutorials = true;
        Start();
        const double limit = test.clock.Seconds() + (isRough || isIdle ? 12000 : 4000);
        while (TutorialsDone() < 8) {
            test.Check(test.clock.Seconds() < limit,
                       "the tutorials end, not stall in " + EnumName(Game().tutorial->currTutorial));
            if (!NoticeLesson()) Act();
        }
        test.report["tutorials_done"] = TutorialsDone();
        test.report["matches"] = Game().userData->numberOfBattle;
        test.report["restarts"] = restarts;
        test.report["died_in_first_match"] = hasDied;
        CheckJournal();
    }

private:
    GameManager& Game() const { return GameOf(test); }
    TutorialUI& Overlay() const { return *Game().ui->tutorialUI; }

    void Start() {
        fighter.emplace(test);
        test.StartGame();
        WaitUntilReady(test);
    }

    int TutorialsDone() const {
        return static_cast<int>(std::ranges::count(Game().userData->tutorialDatas, Parameter::TUTORIAL_FINISHED_FLAG,
                                                   &TutorialData::flags));
    }

    /// True when it has taken time over a text that it had not seen.
    bool NoticeLesson() {
        if (!Overlay().dialoguePopup->IsShown() || !lessons.insert(Overlay().tutorialText->text).second) return false;
        fighter->Steer(Vec3(0));
        test.Wait(0.7);
        test.Shot(Format("lesson-{0:00}", lessons.size()));
        if (isIdle) test.Wait(60);
        if (!isRough) return true;
        test.KillGame();
        ++restarts;
        Start();
        return true;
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
            test.Shot(Format("hand-{0:00}", lessons.size()));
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

    void PressOn() {
        fighter->Steer(Vec3(0));
        test.Wait(0.3);
        if (Overlay().imageHand->IsLive()) return;
        for (const char* name : {"btnContinue", "rootButtonClaim", "RewardsMilestonePopup/closeButton", "buttonPlay"}) {
            if (SceneObject* button = Player::Find(name); Player::CanTap(button))
                return player.TapAt(Player::CenterOf(button));
        }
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
    bool hasMoved = false;
    int restarts = 0;
    int matchesSatOut = 0;
};

void Career(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Keen).Play();
}

void RoughCareer(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Rough).Play();
}

void IdleCareer(Playtest& test, Player& player) {
    Pupil(test, player, Temper::Idle).Play();
}

GB_SCENARIO("career", Career);
GB_SCENARIO("career-idle", IdleCareer);
GB_SCENARIO("career-rough", RoughCareer);

}  // namespace

}  // namespace gb
