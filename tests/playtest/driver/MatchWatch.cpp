/*
 * Checks a match while it is played and tallies what happens in it. Look goes through the robots
 * and bases at each call and through the boxes at every tenth, as that compares all the lists of
 * them. What it remembers of a match is in `trails` and `baseBoxes`, keyed by base, and NoteResult
 * clears both. The counts, ranks and outcome text go on growing from match to match until Report
 * writes them out.
 */
#include "playtest/driver/MatchWatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/util/Util.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"

namespace gb {

constexpr double STUCK_SECONDS = 5;
/// Units.
constexpr float HEADWAY = 1.5f;
/// A box's arc may bulge over the edge, as may a stack that it flies from.
constexpr float LEEWAY = 1;
constexpr int FRAMES_PER_BOX_CHECK = 10;

void MatchWatch::Look() {
    const OfflineMatchManager& match = Match();
    if (match.currentMatchState != OfflineMatchState::Playing) return;
    for (const CharacterController* robot : match.characterObjDictionary) {
        CheckInside(*robot->Object());
        test.Check(std::isfinite(robot->characterStatus.currentHealth), "health is a number");
        CheckHeadway(*robot);
        CountDeeds(*robot);
    }
    CountSabotage();
    if (++looks % FRAMES_PER_BOX_CHECK == 0) CheckBoxes();
}

void MatchWatch::CheckInside(const SceneObject& object) const {
    // The position is compared with what the map's boundary check makes of it, and a difference of
    // up to LEEWAY passes.
    const Vec3 at = object.Position();
    // Also false for NaN.
    if (glm::distance(at, Match().currentMap->CheckOutOfBoundary(at)) <= LEEWAY) return;
    test.Check(false, fmt::format("{} stays in the arena, not at {} {} {}", object.name, at.x, at.y, at.z));
}

void MatchWatch::CheckHeadway(const CharacterController& robot) {
    Trail& trail = trails[robot.baseId];
    const Vec3 at = robot.Object()->Position();
    // A bot with nothing left to fetch waits at home, as does one that is mending.
    const StageObject& home = *Match().currentMap->baseBuildings.at(robot.baseId);
    // Both conditions are needed: a bot that stands at home but still has a direction to go in can
    // be stuck there.
    const bool isResting = glm::distance(at, home.Object()->Position()) < home.radius && robot.botDirection == Vec3(0);
    // One that is knocked against a wall again and again gets nowhere either, but it is in a fight.
    const bool isExcused = !robot.isBot || isResting || robot.currentState == CharacterState::Hit ||
                           Match().disableMatchTimer || robot.currentState == CharacterState::Dead ||
                           robot.IsDebuffed(EffectType::StunDamage);
    // Distance is taken from the last mark, not the last frame, so slow progress adds up: 0.4
    // units a second passes 1.5 in under 4 seconds. A robot that only trembles on the spot leaves
    // its mark standing and fails after STUCK_SECONDS. An excuse renews the mark, so the full time
    // starts again afterwards.
    if (isExcused || glm::distance(at, trail.place) > HEADWAY) {
        trail.place = at;
        trail.time = test.clock.Seconds();
    }
    if (test.clock.Seconds() - trail.time < STUCK_SECONDS) return;
    test.Check(false, fmt::format("{} is not stuck in {} at {} {}", robot.Object()->name,
                                  EnumName(robot.aiManager->aiState), at.x, at.z));
}

void MatchWatch::CheckBoxes() const {
    const StageManager& stage = *Match().currentMap;
    std::vector<const CollectibleBox*> listed;
    const auto list = [&](const std::vector<Handle<CollectibleBox>>& boxes, const SceneObject* holder) {
        // A listed box must exist and hang directly under the object that lists it, so a list and
        // the scene tree cannot drift apart unnoticed.
        const auto isHeld = [&](const CollectibleBox* box) { return box && box->Object()->Parent() == holder; };
        if (!std::ranges::all_of(boxes, isHeld))
            test.Check(false, "the boxes listed by " + holder->name + " are there");
        listed.insert(listed.end(), boxes.begin(), boxes.end());
    };
    list(stage.boxesInFloor, stage.Object());
    for (const CollectibleBox* box : stage.boxesInFloor) CheckInside(*box->Object());
    for (const StageObject* object : stage.activeObjects) {
        CheckInside(*object->Object());
        list(object->boxes, object->Object());
    }
    for (const CharacterController* robot : Match().characterObjDictionary) {
        list(robot->boxesInHand, robot->boxHolder);
        list(robot->boxesToSpawnAfterDeath, robot->Object());
    }
    // Sorting brings equal pointers together, so comparing neighbours finds a box that is in two
    // lists or twice in one.
    std::ranges::sort(listed);
    test.Check(std::ranges::adjacent_find(listed) == listed.end(), "no box is in two places");
}

void MatchWatch::CountDeeds(const CharacterController& robot) {
    Trail& trail = trails[robot.baseId];
    const bool isDead = robot.currentState == CharacterState::Dead;
    // The exchange comes first so that `wasDead` is updated on each look, also while alive. Only
    // the step from alive to dead counts, however long the robot stays dead.
    if (!std::exchange(trail.wasDead, isDead) && isDead) ++seen["kills"];
    for (const auto& skill : robot.skills) {
        // A use is recognised by its cooldown. The index goes into the set when the cooldown is
        // first seen and leaves it when the timer has run out, so a cooldown lasting 100 looks
        // counts once.
        if (skill->cooldownTimer <= 0) {
            trail.coolingSkills.erase(skill->Index());
        } else if (trail.coolingSkills.insert(skill->Index()).second) {
            ++seen["skill_" + EnumName(skill->type)];
        }
    }
}

void MatchWatch::CountSabotage() {
    for (const StageObject* base : Match().ranking) {
        // Compares the stored count with the new one while replacing it. A drop from 5 to 3
        // between looks counts as one sabotage, not two. A base seen for the first time starts
        // from 0 and cannot count.
        if (std::exchange(baseBoxes[base->baseId], base->boxes.size()) > base->boxes.size()) ++seen["sabotage"];
    }
}

void MatchWatch::NoteResult() {
    const OfflineMatchManager& match = Match();
    const StageManager& stage = *match.currentMap;
    const auto countBoxes = [](const StageObject* base) { return base->boxes.size(); };
    // Sorted downwards by number of boxes; equal bases may stand in either order.
    test.Check(std::ranges::is_sorted(match.ranking, std::greater{}, countBoxes), "fuller bases rank higher");

    ranks.push_back(match.matchData.rank);
    ++seen["arena_" + stage.configName];
    // Time left on the timer means that something else ended the match.
    ++seen[match.matchTimer > 0 ? "ended_on_full_base" : "ended_on_time"];
    ++seen[fmt::format("wins_from_base_{}", stage.baseBuildingIndexes.at(match.ranking.front()))];
    // Adding false still creates the entry, so these keys are reported as 0 when it never
    // happened.
    seen["late_games"] += match.isLateGame;
    seen["player_wins"] += match.matchData.rank == 1;
    seen["seconds_played"] += match.matchData.matchPlayTime;

    // Report hashes this text. A change in the damage, the time left, the order of the bases or
    // their boxes changes the text, so the digest can show that two runs went differently.
    outcomes += fmt::format("{} {} {} {};", stage.configName, match.matchTimer, match.matchData.damageGiven,
                            match.matchData.damageTaken);
    for (const StageObject* base : match.ranking) outcomes += fmt::format("{} {};", base->baseId, countBoxes(base));
    // Base ids are used again in the next match. Old entries would measure a robot from where it
    // stood before, and would take a base that starts emptier for a sabotaged one.
    trails.clear();
    baseBoxes.clear();
}

void MatchWatch::Report(Json& report) const {
    report["matches"] = ranks.size();
    report["ranks"] = ranks;
    report["digest"] = fmt::format("{:08x}", Util::Hash(outcomes));
    report["seen"] = seen;
}

OfflineMatchManager& MatchWatch::Match() const {
    return *test.Game().gameManager->offlineMatchManager;
}

}  // namespace gb
