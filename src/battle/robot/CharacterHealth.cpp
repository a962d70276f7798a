/*
 * Lowers and restores a robot's health and takes it through death and revival. DamageTaken counts
 * a hit, subtracts it and shows it, then hands over to Die once nothing is left. Revive turns back
 * what Die did to the colliders, the state and the AI, and adds a spell of invulnerability.
 * HealInBase heals in intervals through AddHealth, which keeps health within its limits.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/config/GameConfig.h"
#include "app/config/Parameter.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/KillLogView.h"
#include "battle/match/EncoreManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/RectTransform.h"

namespace gb {

void CharacterController::DamageTaken(float damage, CharacterController* hitter, KillType killType) {
    if (isInvulnerable || currentState == CharacterState::Dead) return;
    // Counted before the subtraction and capped at the health left: a hit of 30 on 12 health
    // counts as 12.
    CountHit(static_cast<int>(std::min(damage, characterStatus.currentHealth)), hitter);
    characterStatus.currentHealth -= damage;
    Overhead().UpdateHealthView();
    // The text rounds up while the statistics cut off, so a hit of 7.2 shows 8 and counts 7.
    ShowFloatingText(std::to_string(static_cast<int>(std::ceil(damage))),
                     IsPlayer() ? playerFloatingTextDamageColor : enemyFloatingTextColor);

    // Leaves before the hit clip, which would otherwise replace the death clip.
    if (characterStatus.currentHealth <= 0) return Die(hitter, killType);
    botView->TriggerAnimation(Parameter::HIT_ANIM, false);
    botView->TriggerQueueAnimation(Parameter::IDLE_ANIM, true);
}

// The player's losses count whoever caused them, even with no hitter. Hits between two robots that
// are not the player count nowhere.
void CharacterController::CountHit(int healthLost, const CharacterController* hitter) {
    if (IsPlayer()) {
        Stats().damageTaken += healthLost;
    } else if (hitter && hitter->IsPlayer()) {
        Stats().damageGiven += healthLost;
        ++Stats().numAttack;
    }
}

void CharacterController::Die(CharacterController* hitter, KillType killType) {
    // Set first, so that DamageTaken and GiveDebuffEffect ignore whatever else arrives during the
    // steps below.
    currentState = CharacterState::Dead;
    SetSolid(false);
    botView->TriggerAnimation(Parameter::DIE_ANIM, false);
    if (isBot) aiManager->StopAI();
    if (IsPlayer()) {
        gameManager->soundManager->PlaySFX(SFX::die);
        ++Stats().death;
    }
    if (hitter && hitter->IsPlayer()) {
        gameManager->encoreManager->ShowKillEncore();
        ++Stats().kill;
        // Both lists are counted here because Scatter empties them: 4 boxes in hand and 3 hidden
        // ones add 7.
        Stats().attackedMaterialDrop += Load() + static_cast<int>(boxesToSpawnAfterDeath.size());
    }
    match->Dead(*this);
    gameplayView->killLogView->UpdateLog(hitter, *this, killType);
}

void CharacterController::Revive() {
    SetSolid(true);
    characterStatus.currentHealth = characterStatus.maxHealth;
    currentState = CharacterState::Normal;
    Overhead().UpdateHealthView();
    Overhead().UpdateEnergyIndicator();
    Overhead().UpdateCapacityIndicator();
    Overhead().BlinkToAdjustedPosition();
    // Scatter used up the hidden boxes at death, so the next death needs new ones.
    PrepareDeathBoxes();
    const float grace = Config().generalConfig.invulnerableTimerInSec;
    // This gives the protection and the next call only its effect; both get the same length.
    SetInvulnerable(grace);
    InvulnerableActiveVFX(grace);
    botView->TriggerAnimation(Parameter::IDLE_ANIM, true);
    if (!isBot) return;
    // The AI starts again from rest, not from an old direction.
    botDirection = Vec3(0);
    aiManager->StartAI();
}

void CharacterController::AddHealth(float value) {
    const float before = characterStatus.currentHealth;
    const float most = characterStatus.maxHealth;
    characterStatus.currentHealth = std::max(std::min(before + value, most), 0.0f);
    Overhead().UpdateHealthView();
    if (!IsPlayer()) return;

    // A heal that reaches the maximum shows no text, and only the gap counts: at 95 of 100, a heal
    // of 20 counts 5. At 50 it shows +20 and counts 20.
    const bool isToppedUp = before + value >= most;
    if (!isToppedUp) ShowFloatingText(fmt::format("+{:g}", value), playerFloatingTextHealColor);
    Stats().healthRecovered += static_cast<int>(isToppedUp ? most - before : value);
}

void CharacterController::HealInBase(float dt) {
    if (currentState != CharacterState::Normal) return;
    const StageObject& base = *gameManager->stageManager->baseBuildings.at(baseId);
    // Leaving the base only pauses the timer. With an interval of 1 second, a stay of 0.6 leaves
    // 0.4 for the next visit.
    if (glm::distance(Object()->Position(), base.Object()->Position()) > base.radius) return;

    const BaseConfig& config = Config().baseConfig;
    if (healingInBaseTimer < config.healingInBaseTimeInSec) {
        healingInBaseTimer += dt;
        return;
    }
    healingInBaseTimer = 0;
    // The value is used as a fraction: 0.1 of a maximum of 200 heals 20.
    AddHealth(characterStatus.maxHealth * config.healingPercentage);
    // A running effect is not restarted, and the heal that fills the robot up plays none.
    if (healEffect->IsPlaying() || characterStatus.currentHealth >= characterStatus.maxHealth) return;
    healEffect->Play();
    if (!isBot) gameManager->soundManager->PlaySFX(SFX::skill_heal);
}

void CharacterController::ShowFloatingText(const std::string& text, Color color) {
    UIManager& ui = *gameManager->ui;
    // The robot's place is projected onto the canvas first, then turned into a world position on
    // that canvas for the call below.
    const Vec2 onCanvas = Util::GetUIPosition(Object()->Position(), *ui.canvasRect);
    ui.ShowFloatingTextGameplay(text, color, ui.canvasRect->Object()->LocalToWorld(Vec3(onCanvas, 0)),
                                floatingTextTransform, floatingTextRiseAmount, floatingTextFontSize, 0);
}

}  // namespace gb
