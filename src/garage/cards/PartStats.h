#pragma once

#include <string>

#include "app/config/BattleConfigs.h"
#include "app/db/DBRecords.h"
#include "engine/core/Format.h"

namespace gb {

/// A part's or body's stats as the game counts them.
struct PartStats {
    static PartStats Of(const PartsDB& part, const StatsConfig& config) {
        return {part.health * config.healthMultiplier, part.attack * config.attackMultiplier,
                part.speed * config.speedMultiplier, part.capacity * config.capacityMultiplier};
    }

    /// Two decimals hide what sums of floats leave over.
    static std::string Number(float value) { return Format("{0:0.##}", value); }
    static std::string Increase(float value) { return Format("+{0}", Number(value)); }

    void operator+=(const PartStats& other) {
        health += other.health;
        attack += other.attack;
        speed += other.speed;
        capacity += other.capacity;
    }

    float health = 0;
    float attack = 0;
    float speed = 0;
    float capacity = 0;
};

}  // namespace gb
