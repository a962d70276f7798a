/*
 * Draws a robot's state over its head and animates the changes. SetView binds the view to a robot;
 * after that the health, capacity and energy updates take no values but read the robot's current
 * state, so callers change the robot first. Sparks are drawn from a pool, fly to the energy dial
 * and make it bounce.
 */
#include "battle/hud/CharacterFloatingView.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "battle/ai/AITest.h"
#include "battle/hud/GameplayView.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(CharacterFloatingView);

namespace {

constexpr float HEALTH_SECONDS = 0.3f;
constexpr float TRAIL_SECONDS = 1.5f;

// Starts from where the bar is now, so a second hit during a slide carries on without a jump. The
// tween is tied to the bar, which is how KillAll finds the one before it.
Tween Slide(Slider* bar, float to, float seconds) {
    Tween::KillAll(bar);
    return Tween::Value(bar, bar->value, to, seconds, [bar](float value) { bar->value = value; });
}

}  // namespace

void CharacterFloatingView::Init(GameManager& inGameManager, GameplayView& inGameplayView) {
    gameManager = &inGameManager;
    gameplayView = &inGameplayView;
    // Read before any bounce has changed the dial, so that each bounce can end at this scale.
    rootEnergyDefaultScale = rootEnergy->LocalScale();
}

void CharacterFloatingView::SetView(CharacterController& robot) {
    // Has to be set before the updates below, which read it.
    character = &robot;
    Follow(robot.Object());
    // Both bars start at the current health, so the first UpdateHealthView finds no loss to show.
    for (Slider* bar : {healthBar, healthBarRed}) {
        bar->maxValue = robot.characterStatus.maxHealth;
        bar->value = robot.characterStatus.currentHealth;
    }
    capacityBar->maxValue = static_cast<float>(robot.characterStatus.capacity);
    nameText->text = robot.playerName;
    nameText->color = robot.indicatorColor;
    imageHealthBar->color = robot.IsPlayer() ? localPlayerHPBarColor : enemyPlayerHPBarColor;
    imageHealthBarBG->color = robot.IsPlayer() ? localPlayerHPBarBGColor : enemyPlayerHPBarBGColor;
    if (robot.IsPlayer()) gameplayView->playerFloatingView = this;

    UpdateHealthView();
    UpdateEnergyIndicator();
    capacityFullIndicator->SetActive(false);
    // Comes after UpdateEnergyIndicator, which lights it for a robot that starts full; it then
    // stays dark until the next update.
    energyFullIndicator->SetActive(false);
    DeactivateDebuffIcon();
}

void CharacterFloatingView::DoUpdate() {
    // Players leave here, before `aiManager` is read.
    if (!IsInBattle() || !character || !character->isBot) return;
    const bool isShown = gameManager->offlineMatchManager->showAIDebug;
    aiStateText->Object()->SetActive(isShown);
    if (!isShown) return;
    const AITest& brain = *character->aiManager;
    aiStateText->text = brain.aiPresetName + " - " + brain.aiBehaviour + "\n" + EnumName(brain.aiState);
}

void CharacterFloatingView::UpdateHealthView() {
    if (!IsInBattle()) return;
    const float health = character->characterStatus.currentHealth;
    // Rounded up, so 0.2 health reads 1 rather than 0, and health below zero reads 0.
    textHealthValue->text = std::to_string(std::max(static_cast<int>(std::ceil(health)), 0));
    Slide(healthBar, health, HEALTH_SECONDS);
    // The bar still has its old value here, as its slide has only been set up. On a drop from 100
    // to 60 the bar gets there in 0.3 seconds and the trail in 1.5.
    if (healthBar->value > health) {
        // After a heal the trail lies inside the bar.
        healthBarRed->value = std::max(healthBarRed->value, healthBar->value);
        Slide(healthBarRed, health, TRAIL_SECONDS).SetEase(Ease::InQuint);
    } else {
        // On a heal from 40 to 70 the trail stops and waits at 40 while the bar grows past it.
        Tween::KillAll(healthBarRed);
        healthBarRed->value = healthBar->value;
    }
}

void CharacterFloatingView::UpdateCapacityIndicator() {
    if (!IsInBattle()) return;
    capacityBar->value = static_cast<float>(character->Load());
    capacityFullIndicator->SetActive(character->IsFull());
}

void CharacterFloatingView::UpdateEnergyIndicator() {
    if (!IsInBattle()) return;
    const CharacterStatus& status = character->characterStatus;
    // The dial takes a share from 0 to 1: 30 of 120 energy fills 0.25.
    energyBar->fillAmount = InverseLerp(0, static_cast<float>(status.maxEnergy), static_cast<float>(status.energy));
    energyValue->text = std::to_string(std::max(status.energy, 0));
    energyFullIndicator->SetActive(status.energy >= status.maxEnergy);
}

void CharacterFloatingView::ActivateDebuffIcon(EffectType type, float progress) {
    // The sprite is picked only while the icon is hidden. Later calls just move the timer, so a
    // change of effect needs DeactivateDebuffIcon in between.
    if (!rootDebuffIcon->IsActive()) {
        imageDebuffIcon->sprite = gameManager->asset->GetDebuffIconSprite(type, imageDebuffTimer->color);
        rootDebuffIcon->SetActive(true);
    }
    imageDebuffTimer->fillAmount = progress;
}

void CharacterFloatingView::DeactivateDebuffIcon() {
    rootDebuffIcon->SetActive(false);
}

void CharacterFloatingView::ShowPointer(bool isShow) {
    pointerObj->SetActive(isShow);
}

void CharacterFloatingView::ShowEnergyParticle(Action callback) {
    // A spark is out of the pool while it flies, so calls in quick succession each get their own.
    if (energyParticlesInactive.empty())
        energyParticlesInactive.push_back(energyParticle->Instantiate(rootEnergyParticle));
    const Handle<SceneObject> spark = energyParticlesInactive.back();
    energyParticlesInactive.pop_back();

    spark->SetLocalPosition(energyStartParticle->LocalPosition());
    spark->SetLocalScale(Vec3(0));
    spark->SetActive(true);
    Tween::Scale(spark, energyParticleScale, energyParticleMoveDuration).SetEase(Ease::OutBack);
    // The spark moves in its parent's space, so the dial's world position is converted first.
    Tween::LocalMove(spark, rootEnergyParticle->WorldToLocal(rootEnergy->Position()), energyParticleMoveDuration)
        .OnComplete(this, [this, spark, callback = std::move(callback)] {
            spark->SetActive(false);
            // Back in the pool before the bounce, so a callback that asks for another spark can
            // reuse it.
            energyParticlesInactive.push_back(spark);
            BounceEnergy(callback);
        });
}

void CharacterFloatingView::BounceEnergy(Action callback) {
    energyInParticle->Play();
    // A bounce cut short may leave the dial at an odd size; the last step of the new one brings it
    // back to the default.
    Tween::KillAll(rootEnergy);
    Tween::Sequence(rootEnergy)
        .Append(Tween::PunchScale(rootEnergy, energyScale, energyBounceDuration, 0, 1))
        .Append(Tween::Scale(rootEnergy, rootEnergyDefaultScale, energyBounceDuration / 2));
    // Tied to the view and not to the dial, so the next spark's KillAll on the dial does not drop
    // this callback.
    Tween::DelayedCall(this, energyBounceDuration / 2, std::move(callback));
}

}  // namespace gb
