/*
 * Holds the tuning numbers of the skills. Each skill's struct derives from SkillSection and fills
 * the shared fields through its constructor, while its own numbers are member initializers.
 * SkillConfig gathers the sections, and Find hands one out as its base, so code that needs energy,
 * cooldown or targeting can treat the skills alike.
 */
#pragma once

#include "battle/skills/SkillType.h"
#include "engine/core/Record.h"

namespace gb {

/// What every skill's section has.
struct SkillSection {
    GB_FIELDS(energyConsumption, cooldownInSec, skillBehaviour, targetType);

    float energyConsumption = 0;
    float cooldownInSec = 0;
    SkillBehaviour skillBehaviour = SkillBehaviour::Attack;
    TargetType targetType = TargetType::Single;
};

struct CrunchConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, targetRangeInTile, damage, knockBackRangeInUnit);
    // The braces fill SkillSection by position: energy 3, cooldown 3 seconds, then behaviour and
    // target. The first two are both floats, so swapping those fields in the base would still
    // compile and exchange the numbers.
    CrunchConfig() : SkillSection{3, 3, SkillBehaviour::Attack, TargetType::Single} {}

    float targetRangeInTile = 3;
    float damage = 50;
    float knockBackRangeInUnit = 2;
};

struct RocketSkillConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, targetRangeInTile, aoeRangeInTile, maxTravelTimeInSec, damage);
    RocketSkillConfig() : SkillSection{4, 10, SkillBehaviour::Attack, TargetType::Area} {}

    float targetRangeInTile = 10;
    float aoeRangeInTile = 3;
    float maxTravelTimeInSec = 0.5f;
    float damage = 10;
};

struct DashSkillConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, rangeInTile);
    DashSkillConfig() : SkillSection{2, 5, SkillBehaviour::Avoid, TargetType::Self} {}

    // DBManager puts this number into the skill's description, so the text follows a change here.
    float rangeInTile = 6;
};

struct SonicWaveConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, damage, targetRangeInTile, debuffDurationInSec);
    SonicWaveConfig() : SkillSection{4, 60, SkillBehaviour::Attack, TargetType::Area} {}

    // The description shows this number second, after debuffDurationInSec.
    float damage = 10;
    float targetRangeInTile = 5;
    float debuffDurationInSec = 3;
};

struct PoisonStingConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, damage, targetRangeInTile, maxTravelTimeInSec, debuffDurationInSec,
                      speedDebuffPercentage, vfxSize);
    PoisonStingConfig() : SkillSection{2, 30, SkillBehaviour::Attack, TargetType::Single} {}

    float damage = 5;
    float targetRangeInTile = 8;
    float maxTravelTimeInSec = 0.2f;
    float debuffDurationInSec = 5;
    // On a scale of 100, not a fraction: 70, not 0.7.
    float speedDebuffPercentage = 70;
    float vfxSize = 3;
};

struct ShellHeadConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, skillDuration);
    ShellHeadConfig() : SkillSection{2, 3, SkillBehaviour::Defense, TargetType::Self} {}

    // Longer than the 3 second cooldown above, so a second use can come while the first still
    // lasts if the cooldown starts with the skill.
    float skillDuration = 5;
};

struct MagnetConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, rangeInTile, gatherDuration);
    MagnetConfig() : SkillSection{4, 50, SkillBehaviour::Farming, TargetType::Area} {}

    float rangeInTile = 3;
    float gatherDuration = 0.5f;
};

struct HealPackConfig : SkillSection {
    GB_DERIVED_FIELDS(SkillSection, healAmount);
    HealPackConfig() : SkillSection{4, 60, SkillBehaviour::Heal, TargetType::Self} {}

    float healAmount = 250;
};

struct SkillConfig {
    GB_FIELDS(dash, rocket, shellHead, crunch, poisonSting, sonicWaveConfig, healPack, magnet);
    // Value-initializing runs each section's constructor, so every skill gets its own energy and
    // cooldown without a list here.
    static SkillConfig GetDefault() { return {}; }

    /// Null for `None`.
    const SkillSection* Find(SkillType skill) const;

    DashSkillConfig dash;
    RocketSkillConfig rocket;
    ShellHeadConfig shellHead;
    CrunchConfig crunch;
    PoisonStingConfig poisonSting;
    SonicWaveConfig sonicWaveConfig;
    HealPackConfig healPack;
    MagnetConfig magnet;
};

}  // namespace gb
