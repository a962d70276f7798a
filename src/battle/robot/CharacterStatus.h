#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace gb {

class DBManager;
struct BotData;
struct StatsConfig;

/// `Hit` is being knocked back, and `UsingSkill` dashing.
GB_ENUM(CharacterState, Normal, Hit, UsingSkill, Dead);

/// A robot's numbers in a match.
struct CharacterStatus {
    /// The sum of its body and parts, at full health and without energy.
    static CharacterStatus Of(const BotData& bot, const DBManager& db, const StatsConfig& stats);

    /// 0 to 100.
    float HealthPercent() const { return maxHealth > 0 ? currentHealth / maxHealth * 100 : 0; }

    float maxHealth = 0;
    float currentHealth = 0;
    float attack = 0;
    float speed = 0;
    int capacity = 0;
    int maxEnergy = 0;
    int energy = 0;
};

/// Where each carried box sits: layers of 3 by 3. Boxes beyond the last whole layer hide in its last slot.
std::vector<Vec3> StackSlots(int capacity);

}  // namespace gb
