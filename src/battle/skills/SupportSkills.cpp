/*
 * Carries out four skills that a robot uses on itself or on the boxes around it. Each use starts
 * its own cooldown, plays its sound and effect, and returns true; the callback parameter is
 * ignored. The shield, the pull and the heal are set going within the call, while a dash runs on
 * after it and is closed by the lambda given to FastMove.
 */
#include "battle/skills/SupportSkills.h"

#include "app/config/Parameter.h"
#include "app/config/SkillConfig.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace gb {

bool Dash::OnUseSkill(Action) {
    CharacterController& owner = *characterController;
    Play(SFX::skill_dash);
    StartCooldown();
    owner.currentState = CharacterState::UsingSkill;
    const Vec3 stop = skillUtilities->GetStopPosition(owner.Object()->Rotation(), owner.Object()->Position(),
                                                      Config().dash.rangeInTile);
    SkillUtilities::FastMove(owner, stop, [&owner] {
        owner.rigidbody->SetVelocity(Vec3(0));
        // The state may have changed during the dash. Just UsingSkill goes back to Normal, so a
        // newer state is kept.
        if (owner.currentState == CharacterState::UsingSkill) owner.currentState = CharacterState::Normal;
    });
    owner.dashEffect->Play();
    return true;
}

bool ShellHead::OnUseSkill(Action) {
    Play(SFX::skill_shellhead);
    StartCooldown();
    characterController->SetInvulnerable(Config().shellHead.skillDuration);
    characterController->ShellHeadActiveVFX(Config().shellHead.skillDuration);
    return true;
}

bool Magnet::OnUseSkill(Action) {
    // Of its distance, so that the boxes do not end up in one spot.
    constexpr float LEFT_OVER = 0.1f;
    const MagnetConfig& config = Config().magnet;
    Play(SFX::skill_vacuum);
    ShowRing(config.rangeInTile);
    characterController->magnetEffect->Play();
    StartCooldown();

    const Vec3 center = characterController->Object()->Position();
    for (CollectibleBox* box :
         SkillUtilities::SearchBoxesInArea(center, config.rangeInTile * Parameter::TILE_TO_UNIT)) {
        const Vec3 from = box->Object()->Position();
        // A box 5 units from the centre ends 0.5 units from it, in the same direction. The height
        // stays the box's own.
        const Vec3 to = Lerp(center, from, LEFT_OVER);
        // A tween still running on the box would work against the new move.
        Tween::KillAll(box->Object());
        Tween::Move(box->Object(), {to.x, from.y, to.z}, config.gatherDuration);
    }
    return true;
}

bool HealPack::OnUseSkill(Action) {
    StartCooldown();
    characterController->AddHealth(Config().healPack.healAmount);
    characterController->healEffect->Play();
    Play(SFX::skill_heal);
    return true;
}

}  // namespace gb
