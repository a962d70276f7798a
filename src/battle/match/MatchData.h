#pragma once

#include <array>
#include <vector>

namespace gb::Game {

/// What the player did and suffered in the current or last match. Ranks count from 1; materials are boxes.
struct MatchData {
    /// A count for each of the first three skill slots.
    using BySkill = std::array<int, 3>;

    /// A slot beyond those goes uncounted.
    static void Count(BySkill& counts, int slot) {
        if (slot >= 0 && slot < std::ssize(counts)) ++counts[slot];
    }

    void Reset() { *this = {}; }

    // Filled in at the end
    /// Seconds.
    int matchPlayTime = 0;
    /// In robot order.
    std::vector<int> aiRank;
    int rank = 0;
    int baseMaterial = 0;
    int health = 0;

    int playerMaterialDropped = 0;
    int baseMaterialDropped = 0;
    int kill = 0;
    int death = 0;
    int energyCollected = 0;
    int energyUsed = 0;
    int healthRecovered = 0;
    BySkill skillUsed{};

    // Fights. A hit counts for no more than the health that was left.
    int damageGiven = 0;
    int damageTaken = 0;
    int numAttack = 0;
    BySkill numAttackUsingSkill{};
    int attackedMaterialDrop = 0;
    int attackedMaterialCollected = 0;

    // Bases
    /// Hits on the player's.
    int numBaseSabotaged = 0;
    int numSabotage = 0;
    BySkill numSabotageUsingSkill{};
    /// What was left in the bases that the player hit.
    int sabotagedMaterialDrop = 0;
    int sabotagedMaterialCollected = 0;

    // Arena objects
    int numDestroySpawn = 0;
    int spawnMaterialDrop = 0;
    int spawnMaterialCollected = 0;
};

}  // namespace gb::Game
