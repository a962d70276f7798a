#pragma once

#include "battle/skills/Skill.h"

namespace gb {

/// Darts straight ahead, as far as the first robot or wall.
class Dash : public Skill {
public:
    Dash() : Skill(SkillType::Dash, "Dash") {}
    bool OnUseSkill(Action callback) override;
};

/// Shields against all harm for a while.
class ShellHead : public Skill {
public:
    ShellHead() : Skill(SkillType::ShellHead, "Shell Head") {}
    bool OnUseSkill(Action callback) override;
};

/// Draws in the loose boxes around.
class Magnet : public Skill {
public:
    Magnet() : Skill(SkillType::Magnet, "Magnet", *Color::Parse("#FFA700")) {}
    bool OnUseSkill(Action callback) override;
};

/// Restores health at once.
class HealPack : public Skill {
public:
    HealPack() : Skill(SkillType::HealPack, "Heal Pack") {}
    bool OnUseSkill(Action callback) override;
};

}  // namespace gb
