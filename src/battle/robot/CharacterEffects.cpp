/*
 * Runs stuns, poisons and invulnerability, and plays the effects that show them. GiveDebuffEffect
 * starts a debuff through StartDebuff and keeps one entry for each type in debuffList; TickDebuffs
 * counts the entries down and ends them. Invulnerability has its own timer, which OnUpdate ticks
 * before the debuffs. The two share one overhead icon, and a running debuff takes precedence on
 * it.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/config/GameConfig.h"
#include "app/config/Parameter.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace gb {
namespace {

constexpr float RANGE_RING_SECONDS = 1;

void PlayFor(ParticleSystem& effect, float seconds) {
    // Stopping first makes a call during a running effect start it over at the new length.
    effect.Stop(true);
    effect.SetDuration(seconds);
    effect.SetLifetime(seconds);
    effect.Play();
}

}  // namespace

void CharacterController::GiveDebuffEffect(EffectType type) {
    // Invulnerability keeps new debuffs out; those already running go on ticking.
    if (isInvulnerable || currentState == CharacterState::Dead) return;
    const float duration = StartDebuff(type);
    const auto running = std::ranges::find(debuffList, type, &Debuff::type);
    if (running != debuffList.end()) {
        // The time starts over and does not add up: a stun of 2 seconds with 0.4 left goes back to
        // 2, not 2.4.
        running->remaining = duration;
    } else {
        debuffList.push_back({type, duration, duration});
    }
}

float CharacterController::StartDebuff(EffectType type) {
    const SkillConfig& config = Config().skillConfig;
    if (type == EffectType::StunDamage) {
        // OnPhysicsStep skips steering during a stun, so nothing else would brake the robot.
        Halt();
        stunnedEffect->Play();
        if (!isBot) gameManager->soundManager->PlaySFX(SFX::debuff_stun);
        // AnimateGait is skipped as well, and a walk clip would run on.
        botView->TriggerAnimation(Parameter::IDLE_ANIM, true, 0);
        return config.sonicWaveConfig.debuffDurationInSec;
    }
    if (type == EffectType::PoisonDamage) {
        // The percentage is of the current speed: 30 takes a speed of 10 down to 7.
        characterStatus.speed -= characterStatus.speed * config.poisonSting.speedDebuffPercentage / 100;
        poisonedEffect->SetDuration(config.poisonSting.debuffDurationInSec);
        poisonedEffect->Play();
        if (!isBot) gameManager->soundManager->PlaySFX(SFX::debuff_poison);
        return config.poisonSting.debuffDurationInSec;
    }
    return 0;
}

bool CharacterController::IsDebuffed(EffectType type) const {
    return std::ranges::count(debuffList, type, &Debuff::type) > 0;
}

void CharacterController::TickDebuffs(float dt) {
    for (auto debuff = debuffList.begin(); debuff != debuffList.end(); ++debuff) {
        debuff->remaining -= dt;
        // The icon shows only the last entry, as the fraction of its time left: 1.5 of 2 seconds
        // gives 0.75.
        if (debuff + 1 == debuffList.end()) {
            Overhead().ActivateDebuffIcon(debuff->type, InverseLerp(0, debuff->duration, debuff->remaining));
        }
        if (debuff->remaining > 0) continue;
        if (debuff->type == EffectType::StunDamage) stunnedEffect->Stop(true);
        if (debuff->type == EffectType::PoisonDamage) characterStatus.speed = originalSpeed;
        debuffList.erase(debuff);
        Overhead().DeactivateDebuffIcon();
        // The erase has invalidated the iterator. Entries behind it tick in the next frame, which
        // also brings the icon back if a debuff remains.
        return;
    }
}

void CharacterController::SetInvulnerable(float duration) {
    isInvulnerable = true;
    // The second timer keeps the full length, against which the icon measures what is left. A new
    // call replaces the time that remained.
    invulnerableTimer = maxShellHeadTimer = duration;
}

void CharacterController::TickInvulnerability(float dt) {
    if (!isInvulnerable) return;
    if (invulnerableTimer <= 0) {
        isInvulnerable = false;
        // If a debuff is running, TickDebuffs comes next in the same frame and shows its icon
        // again.
        return Overhead().DeactivateDebuffIcon();
    }
    invulnerableTimer -= dt;
    if (!debuffList.empty()) return;
    Overhead().ActivateDebuffIcon(EffectType::Shield, InverseLerp(0, maxShellHeadTimer, invulnerableTimer));
}

void CharacterController::InvulnerableActiveVFX(float duration) {
    PlayFor(*invulnerableEffect, duration);
}

void CharacterController::ShellHeadActiveVFX(float duration) {
    PlayFor(*shieldEffect, duration);
}

void CharacterController::ShowRangeIndicator(float range, Color color) {
    // The range is a radius, so 3 tiles make a ring 6 tiles wide.
    const float diameter = Parameter::TILE_TO_UNIT * range * 2;
    rootRangeIndicator->SetLocalScale({diameter, 1, diameter});
    // Takes the new hue but keeps the ring's own transparency.
    rangeIndicator->SetTint(color.WithAlpha(rangeIndicator->Tint().a));
    rootRangeIndicator->SetActive(true);
    // The timer of an earlier ring would hide this one too soon: shown at 0 and again at 0.8
    // seconds, it would vanish at 1 instead of 1.8.
    hideRangeIndicator.Kill();
    hideRangeIndicator = Tween::DelayedCall(this, RANGE_RING_SECONDS, [this] { rootRangeIndicator->SetActive(false); });
}

}  // namespace gb
