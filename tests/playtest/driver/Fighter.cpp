/*
 * Plays the player's robot by sending touches, chosen from the state of the match. PlayMatch calls
 * Step for each frame, and Step lets Decide run only when the reaction time has passed. Decide
 * picks a goal, steers towards it and presses at most one skill. Between decisions the finger
 * stays on the stick, with its landing place in `thumb`, so the robot holds its course until Steer
 * is called again.
 */
#include "playtest/driver/Fighter.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/arena/Tags.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillButton.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillUtilities.h"
#include "playtest/driver/Player.h"

namespace gb {
namespace {

// The two touches need different ids, or pressing a skill would disturb the push on the stick.
constexpr int STICK_FINGER = 1;
constexpr int SKILL_FINGER = 2;
/// Pixels.
constexpr float STICK_PUSH = 90;
constexpr double REACTION_SECONDS = 0.3;
constexpr double LONGEST_MATCH_SECONDS = 300;

// Units
constexpr float AT_HAND = 7;
constexpr float WHOLE_ARENA = 100;
constexpr float BASE_BERTH = 7;
constexpr float PARKED = 3;

}  // namespace

void Fighter::PlayMatch() {
    const double limit = test.clock.Seconds() + LONGEST_MATCH_SECONDS;
    while (Game().offlineMatchManager->currentMatchState != OfflineMatchState::Finished) {
        // The limit is on the game's clock. Without it, a match that never finishes would keep
        // this loop going for ever.
        test.Check(test.clock.Seconds() < limit, "the match ends");
        Step();
    }
    // Lifts the finger, which would otherwise stay down after the match.
    Steer(Vec3(0));
}

void Fighter::Step() {
    // `nextDecision` starts at 0, so the first decision comes as soon as preparation is over. The
    // frame below is stepped either way.
    if (Game().offlineMatchManager->matchPrepareFinish && test.clock.Seconds() >= nextDecision) {
        nextDecision = test.clock.Seconds() + REACTION_SECONDS;
        Decide();
    }
    test.Step();
}

void Fighter::Decide() {
    const CharacterController& robot = Robot();
    const Vec3 home = Game().stageManager->baseBuildings.at(robot.baseId)->Object()->Position();
    const bool isHome = glm::distance(robot.Object()->Position(), home) < PARKED;
    // Empty both when it should go home and when there is nothing to fetch; `value_or` below turns
    // either into the way home.
    const std::optional<Vec3> work = WantsToBeHome() ? std::nullopt : FindWork();
    // At home it stands still while it carries anything, even if there is work in reach, and sets
    // out again only once its load is gone.
    if (isHome && (robot.Load() > 0 || !work)) {
        Steer(Vec3(0));
    } else {
        SteerTo(work.value_or(home));
    }

    for (const auto& skill : robot.skills) {
        // The first usable skill in the robot's order wins, and the rest wait for a later
        // decision.
        if (skill->IsAvailable() && IsWorthUsing(*skill)) return PressSkill(skill->Index());
    }
}

bool Fighter::WantsToBeHome() const {
    constexpr float LAST_TRIP_SECONDS = 5;
    constexpr float LOW_HEALTH_PERCENT = 25;
    const CharacterController& robot = Robot();
    const StageObject& base = *Game().stageManager->baseBuildings.at(robot.baseId);
    // The load counts towards filling the base: with a `boxCount` of 20 and 17 stored, carrying 3
    // makes this the last trip.
    const bool isLastTrip = Game().offlineMatchManager->matchTimer < LAST_TRIP_SECONDS ||
                            robot.Load() + std::ssize(base.boxes) >= base.boxCount;
    // Low health sends it home even with empty hands, whereas a last trip needs something to
    // carry.
    return robot.IsFull() || (isLastTrip && robot.Load() > 0) ||
           robot.characterStatus.HealthPercent() < LOW_HEALTH_PERCENT;
}

std::optional<Vec3> Fighter::FindWork() const {
    const SkillUtilities& search = *Game().skillUtilities;
    const CharacterStatus& status = Robot().characterStatus;
    const Vec3 here = Robot().Object()->Position();
    const auto nearest = [&](float radius, const char* tag) -> const Component* {
        const StageObject* object = search.SearchNearestObjectInArea(here, radius, tag);
        return object && object->IsLive() ? object : nullptr;
    };

    // What lies at hand goes first: a box, then a battery if energy is short. Neither is passed
    // over for something farther off.
    const Component* work = SkillUtilities::SearchNearestBoxInArea(here, AT_HAND);
    if (!work && status.energy < status.maxEnergy) work = nearest(AT_HAND, Tags::BATTERY);
    // Searches radii of 14, 28, 56 and 112 and stops before 224. Boxes go before breakables only
    // within one radius, so a breakable 10 away is chosen over a box 20 away.
    for (float radius = 2 * AT_HAND; !work && radius < 2 * WHOLE_ARENA; radius *= 2) {
        work = SkillUtilities::SearchNearestBoxInArea(here, radius);
        if (!work) work = nearest(radius, Tags::BREAKABLE);
    }
    return work ? std::optional(work->Object()->Position()) : std::nullopt;
}

bool Fighter::IsWorthUsing(const Skill& skill) const {
    const SkillUtilities& search = *Game().skillUtilities;
    const CharacterController& robot = Robot();
    const auto isEnemyWithin = [&](float radius) { return search.SearchNearestEnemyInArea(robot, radius, false); };
    switch (skill.skillBehaviour) {
        case SkillBehaviour::Attack:
            // The skill's range is in tiles, while the search takes units.
            return isEnemyWithin(static_cast<float>(search.GetSkillEffectiveRangeInTile(skill.type)) *
                                 Parameter::TILE_TO_UNIT);
        case SkillBehaviour::Defense: return !robot.isInvulnerable && isEnemyWithin(AT_HAND);
        case SkillBehaviour::Avoid: return robot.IsFull() && isEnemyWithin(AT_HAND);
        case SkillBehaviour::Heal: return robot.characterStatus.HealthPercent() < 50;
        // Other behaviours are used for gathering, so they need room for a box and a box at hand.
        default: return !robot.IsFull() && SkillUtilities::SearchNearestBoxInArea(robot.Object()->Position(), AT_HAND);
    }
}

void Fighter::SteerTo(Vec3 goal) {
    const Vec3 here = Robot().Object()->Position();
    // Height is dropped, so that a goal above or below does not weaken the push across the ground.
    Vec3 direction = Normalized((goal - here) * Vec3(1, 0, 1));
    for (const StageObject* base : Game().stageManager->baseBuildings) {
        const Vec3 towards = base->Object()->Position() - here;
        // The robot's own base is left out, or it could not be steered onto it to unload. Bases
        // that are not live or lie beyond BASE_BERTH do not bend the course.
        if (base->baseOwner == &Robot() || !base->IsLive() || glm::length(towards) > BASE_BERTH) continue;
        // Along its edge, rather than into it.
        const Vec3 inwards = Normalized(towards);
        // Takes away the part that points at the base. With `inwards` (1, 0, 0), a direction of
        // (0.6, 0, 0.8) becomes (0, 0, 1). When moving away the dot product is negative, `max`
        // makes it 0 and the direction stays.
        const Vec3 along = Normalized(direction - inwards * std::max(glm::dot(direction, inwards), 0.0f));
        if (along != Vec3(0)) direction = along;
    }
    Steer(direction);
}

void Fighter::Steer(Vec3 direction) {
    const GameplayView* screen = Game().offlineMatchManager->gameplayView;
    const VirtualJoystick* stick = screen ? screen->virtualJoystick.Get() : nullptr;
    if (direction == Vec3(0) || !stick || !stick->IsLive() || stick->disableJoystick) {
        // The exchange empties `thumb` as it reads it, so the end of a touch is sent once however
        // often this branch is taken.
        if (thumb) Input::Send({STICK_FINGER, TouchPhase::Ended, *std::exchange(thumb, std::nullopt)});
        return;
    }
    if (!thumb) {
        thumb = Vec2(stick->Object()->LocalToWorld(stick->initialPosition));
        Input::Send({STICK_FINGER, TouchPhase::Began, *thumb});
    }
    // Measured from where the thumb landed, not from its last point, so repeated calls do not add
    // up. The world's z becomes the screen's y: (0, 0, 1) holds the finger 90 pixels along y.
    Input::Send({STICK_FINGER, TouchPhase::Moved, *thumb + Vec2(direction.x, direction.z) * STICK_PUSH});
}

void Fighter::PressSkill(int slot) {
    const auto& buttons = Game().offlineMatchManager->gameplayView->skillView->buttons;
    if (slot >= std::ssize(buttons)) return;
    const Vec2 point = Player::CenterOf(buttons[slot]->Object());
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) Input::Send({SKILL_FINGER, phase, point});
}

GameManager& Fighter::Game() const {
    return *test.Game().gameManager;
}

CharacterController& Fighter::Robot() const {
    return *Game().offlineMatchManager->playerCharacter;
}

}  // namespace gb
