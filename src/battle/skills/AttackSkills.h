#pragma once

#include "battle/skills/Skill.h"

namespace gb {

inline const Color ATTACK_RING_COLOR = *Color::Parse("#FF4423");

/// Bites the nearest robot or, failing that, the nearest base.
class Crunch : public Skill {
public:
    Crunch() : Skill(SkillType::Crunch, "Crunch", ATTACK_RING_COLOR) {}
    bool OnUseSkill(Action callback) override;
};

/// Fires at the nearest robot or, failing that, the nearest base. The blast hits all around it.
class Rocket : public Skill {
public:
    Rocket() : Skill(SkillType::RocketLauncher, "Rocket", ATTACK_RING_COLOR) {}
    bool OnUseSkill(Action callback) override;
};

/// Fires at the nearest robot, and slows the one it hits.
class PoisonSting : public Skill {
public:
    PoisonSting() : Skill(SkillType::PoisonSting, "Poison Sting", ATTACK_RING_COLOR) {}
    bool OnUseSkill(Action callback) override;
};

/// Hurts and stuns every robot around.
class SonicWave : public Skill {
public:
    SonicWave() : Skill(SkillType::SonicWave, "Sonic Wave", ATTACK_RING_COLOR) {}
    bool OnUseSkill(Action callback) override;
};

}  // namespace gb
