/*
 * Declares the display over a robot's head, with its widgets, its animation settings and its pool
 * of sparks. Init comes first, then SetView for the robot to show; the update methods follow
 * whenever that robot's state changes.
 */
#pragma once

#include <vector>

#include "battle/hud/OverheadView.h"
#include "battle/skills/EffectType.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace gb {

class CharacterController;
class GameplayView;
class Image;
class ParticleSystem;
class Slider;
class Text;

/// A robot's name, health, load, energy and running effect.
class CharacterFloatingView : public OverheadView {
public:
    GB_DERIVED_FIELDS(OverheadView, aiStateText, nameText, capacityBar, capacityFullIndicator, energyBar, energyValue,
                      energyFullIndicator, rootEnergy, energyParticle, energyStartParticle, rootEnergyParticle,
                      energyInParticle, healthBar, healthBarRed, textHealthValue, imageHealthBar, imageHealthBarBG,
                      localPlayerHPBarColor, localPlayerHPBarBGColor, enemyPlayerHPBarColor, enemyPlayerHPBarBGColor,
                      rootDebuffIcon, imageDebuffIcon, imageDebuffTimer, rankText, pointerObj,
                      energyParticleMoveDuration, energyBounceDuration, energyParticleScale, energyScale);

    // Needed before SetView, which registers a player's view with the gameplay view.
    void Init(GameManager& inGameManager, GameplayView& inGameplayView);
    void SetView(CharacterController& robot);
    /// Keeps a bot's debug text up to date.
    void DoUpdate();

    // Call it after the robot's health has changed; it works out loss or gain from what the bar
    // still shows.
    void UpdateHealthView();
    void UpdateCapacityIndicator();
    void UpdateEnergyIndicator();
    /// `progress` is the share of its time that is left.
    void ActivateDebuffIcon(EffectType type, float progress);
    void DeactivateDebuffIcon();
    void ShowPointer(bool isShow);
    /// Flies a spark into the energy dial, and calls back as that bounces.
    void ShowEnergyParticle(Action callback);

    // Set by SetView, and the source of the values that the update methods show.
    Handle<CharacterController> character;
    Handle<Text> nameText;
    Handle<Text> rankText;
    Handle<Slider> healthBar;
    /// Trails behind it, showing what was just lost.
    Handle<Slider> healthBarRed;
    // Its maximum is the robot's capacity, so the load goes in unscaled.
    Handle<Slider> capacityBar;
    Handle<SceneObject> rootEnergy;

private:
    void BounceEnergy(Action callback);

    Handle<Text> aiStateText;
    Handle<SceneObject> capacityFullIndicator;
    Handle<Image> energyBar;
    Handle<Text> energyValue;
    Handle<SceneObject> energyFullIndicator;
    TemplateRef energyParticle;
    Handle<SceneObject> energyStartParticle;
    Handle<SceneObject> rootEnergyParticle;
    Handle<ParticleSystem> energyInParticle;
    Handle<Text> textHealthValue;
    Handle<Image> imageHealthBar;
    Handle<Image> imageHealthBarBG;
    Color localPlayerHPBarColor;
    Color localPlayerHPBarBGColor;
    Color enemyPlayerHPBarColor;
    Color enemyPlayerHPBarBGColor;
    Handle<SceneObject> rootDebuffIcon;
    Handle<Image> imageDebuffIcon;
    Handle<Image> imageDebuffTimer;
    Handle<SceneObject> pointerObj;
    float energyParticleMoveDuration = 0.2f;
    // Seconds for the punch. Settling back takes half as long again, so 0.25 makes 0.375 in all,
    // with the callback after 0.125.
    float energyBounceDuration = 0.25f;
    // The size a spark reaches as it lands, having started from nothing.
    Vec3 energyParticleScale{1};
    // How hard the dial is punched, not a size it ends at.
    Vec3 energyScale{0.35f};

    Handle<GameplayView> gameplayView;
    Vec3 rootEnergyDefaultScale{1};
    // Landed sparks, hidden until they are reused. It starts empty and grows only when a spark is
    // wanted while none is free.
    std::vector<Handle<SceneObject>> energyParticlesInactive;
};

}  // namespace gb
