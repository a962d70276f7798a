/*
 * Maps a skill type to its section of the config, so callers can read the shared fields without
 * knowing the section's own type.
 */
#include "app/config/SkillConfig.h"

namespace gb {

// The pointer aims into this object, so don't call it on a temporary such as GetDefault().
const SkillSection* SkillConfig::Find(SkillType skill) const {
    switch (skill) {
        case SkillType::Crunch: return &crunch;
        case SkillType::RocketLauncher: return &rocket;
        case SkillType::Dash: return &dash;
        case SkillType::SonicWave: return &sonicWaveConfig;
        case SkillType::PoisonSting: return &poisonSting;
        case SkillType::ShellHead: return &shellHead;
        case SkillType::Magnet: return &magnet;
        case SkillType::HealPack: return &healPack;
        // A new skill needs its own case above, or callers get null.
        default: return nullptr;
    }
}

}  // namespace gb
