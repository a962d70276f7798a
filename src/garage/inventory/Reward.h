#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

GB_ENUM(RewardType, ScrapMaterials, Blueprint, Trophy, Part, RewardType_Count);

/// One line of a reward, a cost or a milestone.
struct Reward {
    GB_FIELDS(rewardType, itemId, amount);

    Reward() = default;
    Reward(RewardType type, int amount, std::string itemId = "")
        : rewardType(type), itemId(std::move(itemId)), amount(amount) {}
    bool operator==(const Reward&) const = default;

    RewardType rewardType = RewardType::ScrapMaterials;
    /// Empty for currencies.
    std::string itemId;
    int amount = 0;
};

}  // namespace gb
