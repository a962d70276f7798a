/*
 * Derives speed and turn rate from how far the object moved since the last frame, and poses the
 * body and the stack from them. The lean eases towards a clamped target, while the stack follows a
 * damped spring held in world space. Settle gives the starting pose and must come before the first
 * update, which OnEnable sees to.
 */
#include "battle/robot/RobotMotion.h"

#include <algorithm>
#include <cmath>

#include "app/config/Parameter.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(RobotMotion);

namespace {

/// Radians a second.
constexpr float TURN_FOR_FULL_LEAN = 3;
constexpr float LEAN_RESPONSE = 14;
// The stack is a spring that swings back twice or so.
constexpr float STIFFNESS = 130;
constexpr float DAMPING = 9;
/// The spring would blow up in a longer step.
constexpr float LONGEST_STEP = 0.04f;

}  // namespace

void RobotMotion::Settle() {
    // Keeps a jump to a new place from being read as speed in the next update.
    lastPosition = Object()->Position();
    lastFacing = Object()->Rotation() * RIGHT;
    lean = 0;
    sway = swaySpeed = Vec3(0);
    body->SetLocalEulerAngles(Vec3(0));
    stack->SetLocalEulerAngles(Vec3(0));
}

void RobotMotion::OnLateUpdate() {
    const float dt = Time::Delta();
    if (dt <= 0) return;
    const Quat rotation = Object()->Rotation();
    const Vec3 position = Object()->Position();
    const Vec3 facing = rotation * RIGHT;
    const Vec3 velocity = (position - std::exchange(lastPosition, position)) * Vec3(1, 0, 1) / dt;
    const float turn = glm::cross(facing, std::exchange(lastFacing, facing)).y / dt;

    const float step = std::min(dt, LONGEST_STEP);
    // A steady turn of 1.5 radians a second has a target of 0.5, which is 4 degrees when
    // `mostLean` is 8.
    lean = Lerp(lean, glm::clamp(turn / TURN_FOR_FULL_LEAN, -1.0f, 1.0f), step * LEAN_RESPONSE);
    body->SetLocalEulerAngles({lean * mostLean, 0, 0});

    // Its length grows with speed, reaches 1 at the average velocity and stays there.
    const Vec3 drag = -velocity / std::max(glm::length(velocity), Parameter::AVERAGE_VELOCITY_MAGNITUDE);
    swaySpeed += ((drag - sway) * STIFFNESS - swaySpeed * DAMPING) * step;
    sway += swaySpeed * step;
    const Vec3 trail = glm::inverse(rotation) * sway * mostSway;
    stack->SetLocalEulerAngles({trail.z, 0, -trail.x});
}

}  // namespace gb
