/*
 * Moves a robot and handles what it runs into. In each physics step OnPhysicsStep decides whether
 * the robot may steer, Steer takes the direction from the AI or the joystick, DriveTowards turns
 * it into velocity and heading, and AnimateGait picks a clip from the resulting velocity. A robot
 * that is not local can instead glide to a reported place in OnLateUpdate. A collision with
 * another robot costs health and ends in a knockback.
 */
#include <cmath>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/config/GameConfig.h"
#include "app/config/Parameter.h"
#include "app/device/HapticManager.h"
#include "battle/arena/Tags.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gb {

// The most a robot turns in one physics step; a full about-turn takes four.
constexpr float DEGREES_PER_STEP = 50;
/// Units a second.
constexpr float SLOWEST_WALK = 2;

void CharacterController::OnPhysicsStep() {
    if (!IsInBattle() || !botView) return;
    if (currentState == CharacterState::Dead) Halt();
    // The velocity is left alone while the robot is knocked back or dashing, since steering would
    // overwrite it.
    if (currentState != CharacterState::Normal) return directonArrow->SetActive(false);
    if (IsDebuffed(EffectType::StunDamage)) return;
    Steer();
    AnimateGait();
}

void CharacterController::Steer() {
    if (isBot) return DriveTowards(botDirection);
    // A robot with neither AI nor joystick is not driven at all.
    if (!joystick) return;
    const Vec3 direction = joystick->direction;
    const bool isSteered = direction.x != 0 || direction.z != 0;
    // Keeps the last real direction after the stick is released.
    if (isSteered) moveDirection = direction;
    directonArrow->SetActive(isSteered);
    // A zero direction is passed on too, because that is what brakes the robot.
    DriveTowards(direction);
}

void CharacterController::DriveTowards(Vec3 direction) {
    moveUpdate = direction * characterStatus.speed * Parameter::CHARACTER_SPEED_MULTIPLIER;
    const float response = Time::Delta() / Parameter::TIME_NEEDED_TO_REACH_FULLSPEED;
    // Closes a share of the gap in each step: if the share is a tenth, a robot at rest that
    // strives for 10 reaches 1, then 1.9.
    rigidbody->SetVelocity(Lerp(rigidbody->Velocity(), moveUpdate, response));
    RotateCharacter(direction.x, direction.z);
}

void CharacterController::RotateCharacter(float x, float z) {
    // Without a direction the heading stays; atan2 would give 0 and turn the robot towards +x.
    if (x == 0 && z == 0) return;
    // The model faces +x, and a positive yaw turns +x towards -z, hence the minus. The direction
    // (0, 1) gives -90 degrees, which faces +z.
    const Quat heading = FromEuler({0, glm::degrees(std::atan2(-z, x)), 0});
    Object()->SetLocalRotation(RotateTowards(Object()->LocalRotation(), heading, DEGREES_PER_STEP));
}

void CharacterController::AnimateGait() {
    using namespace Parameter;
    // A hit that knocks nobody back would lose its flash to the very next step.
    if (botView->IsPlayingAnimation(HIT_ANIM)) return;
    const float pace = glm::length(rigidbody->Velocity());
    const bool isWalking = pace >= SLOWEST_WALK;
    const char* clip = isWalking ? WALK_ANIM : IDLE_ANIM;
    // Starting the clip again in each step would hold it at its beginning.
    if (botView->IsPlayingAnimation(clip)) return;
    botView->TriggerAnimation(clip, true, isWalking ? 1 : pace / (CHARACTER_SPEED_MULTIPLIER + 5));
}

void CharacterController::Halt() {
    rigidbody->SetVelocity(Vec3(0));
    // The directions go as well, or a bot would drive off again in its next step with the old one.
    botDirection = moveDirection = Vec3(0);
}

void CharacterController::OnLateUpdate() {
    if (isLocal || !lerpPosition) return;
    SceneObject& self = *Object();
    const Quat rotation = FromEuler(lerpToRotation);
    self.SetLocalPosition(Lerp(self.LocalPosition(), lerpToPosition, InverseLerp(0, lerpTime, lerpTimer)));
    // Avoids a division by zero. With a time of 0 the snap below sets the rotation at once.
    if (lerpRotationTime > 0) {
        self.SetLocalRotation(RotateTowards(self.LocalRotation(), rotation, lerpTimer / lerpRotationTime));
    }

    lerpTimer += Time::Delta();
    lerpRotationTimer += Time::Delta();
    // Ends exactly on the target, whatever the last frame's length was.
    if (lerpTimer >= lerpTime) self.SetLocalPosition(lerpToPosition);
    if (lerpRotationTimer >= lerpRotationTime) self.SetLocalRotation(rotation);
    lerpPosition = lerpTimer < lerpTime && lerpRotationTimer < lerpRotationTime;
}

void CharacterController::OnCollisionEnter(const Collision& collision) {
    // There is no match before DoInit. Anything that is not a robot of this match is ignored.
    CharacterController* other = match ? match->FindRobot(collision.other.Object()) : nullptr;
    if (!other || !gameplayView) return;
    if (!isBot) gameManager->haptic->HardHaptic(true);

    const GeneralConfig& config = Config().generalConfig;
    // Only this robot is hurt here, by the other one's attack.
    DamageTaken(other->characterStatus.attack * config.bumpDamageMultiplier, other, KillType::Bump);
    // Removes the driving speed before the knockback begins.
    rigidbody->SetVelocity(Vec3(0));
    gameManager->modelFactory->ShowHitParticle(collision.point);
    gameManager->skillUtilities->KnockBack(*this, collision.point, config.playerVsPlayerKnockbackInUnit);
    gameManager->soundManager->PlaySFX(SFX::crash);
}

void CharacterController::OnTriggerEnter(Collider& other) {
    // Driving out of the base does not clear this.
    if (other.Object()->tag == Tags::BASE) collideObject = other.Object();
}

}  // namespace gb
