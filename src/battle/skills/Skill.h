#pragma once

#include <string>

#include "app/audio/Sounds.h"
#include "battle/skills/SkillType.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace gb {

class CharacterController;
class GameManager;
class SkillUtilities;
class SkillView;
struct SkillConfig;

/// What a part lets its robot do. The robot owns it, checks cooldown and energy, and takes the energy.
class Skill {
public:
    virtual ~Skill() = default;

    /// Reads the section of its `type`.
    virtual void DoInit(GameManager& inGameManager, CharacterController& owner, SkillView* inSkillView);
    virtual void ResetSkill(SkillView* inSkillView);
    /// False when it found no target, and so cost nothing.
    virtual bool OnUseSkill(Action callback);
    virtual void SetCooldown(float seconds) { cooldownTimer = seconds; }

    /// Cooled down, and within its owner's energy.
    bool IsAvailable() const;
    /// Its place among its owner's skills.
    int Index() const;

    const SkillType type;
    const std::string name;
    /// Of its range ring.
    const Color indicatorColor;
    float energyConsumption = 0;
    /// Seconds left; the match counts it down.
    float cooldownTimer = 0;
    SkillBehaviour skillBehaviour = SkillBehaviour::Attack;
    Action uiCallback;

protected:
    Skill(SkillType type, std::string name, Color indicatorColor = CLEAR)
        : type(type), name(std::move(name)), indicatorColor(indicatorColor) {}

    const SkillConfig& Config() const;
    void StartCooldown();
    /// For the player only.
    void ShowRing(float rangeInTile) const;
    void Play(SFX sound) const;

    Handle<GameManager> gameManager;
    SkillUtilities* skillUtilities = nullptr;
    Handle<CharacterController> characterController;
    Handle<SkillView> skillView;
};

}  // namespace gb
