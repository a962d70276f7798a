#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "playtest/driver/Playtest.h"

namespace gb {

class CharacterController;
class GameManager;
class Skill;

/// Plays a match as a fair player would, with one thumb on the joystick and one on the skill buttons: it gathers,
/// carries home, and fights whoever comes near. It makes up its mind only a few times a second.
class Fighter {
public:
    explicit Fighter(Playtest& test) : test(test) {}

    /// Steps the game until the running match has finished.
    void PlayMatch();
    /// One frame of play, for a scenario that watches for something meanwhile.
    void Step();

    // Its hands alone. None of these takes a frame.

    /// `direction` is in the world; zero lets go. Does nothing while the joystick is hidden.
    void Steer(Vec3 direction);
    /// Towards a place, and around the enemies' bases.
    void SteerTo(Vec3 goal);
    void PressSkill(int slot);

private:
    GameManager& Game() const;
    CharacterController& Robot() const;
    void Decide();
    bool WantsToBeHome() const;
    std::optional<Vec3> FindWork() const;
    bool IsWorthUsing(const Skill& skill) const;

    Playtest& test;
    double nextDecision = 0;
    /// Where the thumb landed, while it is down.
    std::optional<Vec2> thumb;
};

}  // namespace gb
