/*
 * Plays matches from the garage to the result screen and back, and checks after each one that the
 * scene has not grown. Play narrows the opponents to one band, then for each match runs PlayOne,
 * reports what the watch saw and counts the scene's objects. During the fight a loop steps the
 * fighter, lets the watch look and, if pictures are wanted, looks for sights worth one. The object
 * baseline and the names of pictures taken belong to MatchRun, so they carry over from match to
 * match.
 */
#include <set>

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/ui/UIManager.h"
#include "battle/arena/StageManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/MatchWatch.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Services.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

/// Match after match, each against the opponents of one trophy band.
class MatchRun {
public:
    MatchRun(Playtest& test, bool isLastBand) : test(test), watch(test), isLastBand(isLastBand) {}

    void Play() {
        test.StartGame();
        WaitForScreen(test, GameState::MainMenu);
        // The trophies that it wins on the way change nothing.
        auto& bands = test.Game().gameConfig.aiConfig.difficultyConfigs;
        // Leaves a single entry, so there is no other band to choose, whatever the trophy count.
        bands = {isLastBand ? bands.back() : bands.front()};

        for (int played = 0; played < test.options.count.value_or(1); ++played) {
            // For its pictures, the second match is played on the left-handed screen, as the debug panel can set it.
            if (!test.options.shotsFolder.empty()) Game().ui->UseGameplayView(played == 1 ? 1 : 0);
            PlayOne();
            watch.Report(test.report);
            CheckNothingIsLeft();
            // Only after the first match: the check expects exactly one start and one end, and no
            // trophies beforehand.
            if (played == 0) CheckJournal();
        }
    }

private:
    GameManager& Game() const { return *test.Game().gameManager; }
    OfflineMatchManager& Match() const { return *Game().offlineMatchManager; }

    void PlayOne() {
        hands.Tap("buttonPlay");
        test.WaitFor("the arena", [&] { return Match().matchPrepareFinish; });
        test.Wait(2);
        ShootOnce("matchmaking");
        test.WaitFor("the countdown", [&] { return Match().matchCountdown == 1; });
        test.Wait(0.5);
        ShootOnce("countdown");

        Fighter fighter(test);
        while (Match().currentMatchState != OfflineMatchState::Finished) {
            test.Check(Match().matchTimer >= 0, "the match ends on time");
            fighter.Step();
            watch.Look();
            if (!test.options.shotsFolder.empty()) ShootSights();
        }
        fighter.Steer(Vec3(0));
        // Noted before Leave, which taps the game back to the garage.
        watch.NoteResult();
        Leave();
    }

    void Leave() {
        WaitForScreen(test, GameState::MatchFinished);
        test.Wait(1);
        ShootOnce(fmt::format("podium-{}", Match().matchData.rank));
        hands.Tap("btnContinue");
        WaitForScreen(test, GameState::MainMenu);
    }

    void CheckJournal() const {
        const auto started = JournalEvents(test, "publisher", "mission_started");
        const auto completed = JournalEvents(test, "publisher", "mission_completed");
        test.Check(started.size() == 1 && completed.size() == 1, "the journal holds the match's start and end");
        // The rank is read back in the garage, so matchData must outlive the result screen.
        test.Check(started[0].at("additional_data").at("total_trophy") == "0" &&
                       completed[0].at("score") == Match().matchData.rank,
                   "they tell the trophies before it and the place after it");
    }

    // The first call only sets the baseline, so growth shows from the second match on. If 500
    // objects hang below the root, the reward container with its 20 icons takes off 21, and three
    // unspent boxes of 2 objects each take off 6, which leaves 473. A lower count than the
    // baseline passes.
    void CheckNothingIsLeft() {
        // A robot that ends a match dead has spent its hidden boxes, until the next one starts.
        // The pool of reward icons grows to the most that have flown at once.
        int count = CountObjects(Scene::Root()) - 1 - CountObjects(*Game().ui->containerRewardParticle);
        for (const CharacterController* robot : Match().characterObjDictionary) {
            for (const CollectibleBox* box : robot->boxesToSpawnAfterDeath) count -= CountObjects(*box->Object());
        }
        if (!objectCount) objectCount = count;
        test.Check(count <= *objectCount, fmt::format("the scene stays at {} objects, not {}", *objectCount, count));
    }

    static int CountObjects(const SceneObject& root) {
        int count = 1;
        for (const SceneObject* child : root.Children()) count += CountObjects(*child);
        return count;
    }

    void ShootSights() {
        const CharacterController& player = *Match().playerCharacter;
        if (Match().matchTimer < 60) ShootOnce("arena-" + Match().currentMap->configName);
        if (Game().ui->currentUsedGameplayView == 1 && Match().matchTimer < 75) ShootOnce("left-handed");
        if (Match().matchTimer < 10) ShootOnce("last-seconds");
        deadFrames = player.currentState == CharacterState::Dead ? deadFrames + 1 : 0;
        // At 60 frames a second this needs the 31st look in a row at a dead player; one look at a
        // living one starts the count again.
        if (deadFrames > test.options.fps / 2) ShootOnce("death");

        for (const CharacterController* robot : Match().characterObjDictionary) {
            // Well inside the picture, which is narrower than it is deep.
            const Vec3 offset = robot->Object()->Position() - player.Object()->Position();
            if (std::abs(offset.x) > 6 || std::abs(offset.z) > 10) continue;
            for (const auto& skill : robot->skills) {
                // Time since the skill was used: with a cooldown of 8 s and 7.8 s left, 0.2 s,
                // which is inside the window below.
                const float age =
                    test.Game().gameConfig.skillConfig.Find(skill->type)->cooldownInSec - skill->cooldownTimer;
                if (age > 0.15f && age < 0.25f) ShootOnce("skill-" + EnumName(skill->type));
            }
        }
    }

    void ShootOnce(const std::string& name) {
        // The insert succeeds only for a new name, so a sight that lasts many frames, or returns
        // in a later match, gives one picture.
        if (shots.insert(name).second) test.Shot(name);
    }

    Playtest& test;
    // Must stay declared after test, which it is initialised from.
    Player hands{test};
    MatchWatch watch;
    const bool isLastBand;
    std::optional<int> objectCount;
    std::set<std::string> shots;
    int deadFrames = 0;
};

// The player passed in goes unused, as MatchRun taps with its own.
void AgainstFirstBand(Playtest& test, Player&) {
    MatchRun(test, false).Play();
}

void AgainstLastBand(Playtest& test, Player&) {
    MatchRun(test, true).Play();
}

GB_SCENARIO("match", AgainstFirstBand);
GB_SCENARIO("match-last-band", AgainstLastBand);

}  // namespace
}  // namespace gb
