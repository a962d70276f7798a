/*
 * Adds up a robot's numbers from its database records and lays out the slots for its boxes.
 */
#include "battle/robot/CharacterStatus.h"

#include <algorithm>

#include "app/config/BattleConfigs.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "battle/bots/BotData.h"

namespace gb {

CharacterStatus CharacterStatus::Of(const BotData& bot, const DBManager& db, const StatsConfig& stats) {
    CharacterStatus status;
    const auto add = [&](const PartsDB& record) {
        status.maxHealth += record.health * stats.healthMultiplier;
        status.attack += record.attack * stats.attackMultiplier;
        status.speed += record.speed * stats.speedMultiplier;
        // Each record is cut to a whole number before it is added: two parts of 2.6 give 4, not 5.
        status.capacity += static_cast<int>(record.capacity * stats.capacityMultiplier);
        status.maxEnergy += static_cast<int>(record.energy);
    };
    add(db.GetPartsDb(bot.id));
    for (const auto& part : bot.botParts) add(db.GetPartsDb(part->id));
    status.currentHealth = status.maxHealth;
    return status;
}

std::vector<Vec3> StackSlots(int capacity) {
    constexpr int SIDE = 3;
    constexpr int LAYER = SIDE * SIDE;
    // The last slot of the last whole layer: a capacity of 20 gives 17, so boxes 18 and 19 share
    // slot 17, at (-1, 1, -1) box sizes. Below 9 there is no whole layer, and all boxes share slot
    // 0.
    const int last = std::max(capacity - capacity % LAYER - 1, 0);
    std::vector<Vec3> slots;
    for (int i = 0; i < capacity; ++i) {
        const int cell = std::min(i, last);
        slots.push_back(Vec3(1 - cell % SIDE, cell / LAYER, 1 - cell % LAYER / SIDE) * Parameter::BOX_SIZE);
    }
    return slots;
}

}  // namespace gb
