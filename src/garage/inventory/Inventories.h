#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

// Saved slots carry the Util::Hash of their member's name, so these members must never be renamed.
namespace gb {

GB_ENUM(CurrencyType, ScrapMaterials, Trophy, Currency_Count);
GB_ENUM(GarageInventoryType, Part, Blueprint, GarageInventory_Count);

struct CurrencyInventory {
    GB_FIELDS(count, hashString);

    int count = 0;
    uint32_t hashString = 0;
};

struct GarageInventoryData {
    GB_FIELDS(id, count);

    /// A blueprint has the id of the part it becomes.
    std::string id;
    int count = 0;
};

struct GarageInventory {
    GB_FIELDS(data, hashString);

    /// In the order of first arrival; an entry stays when its count reaches 0.
    std::vector<GarageInventoryData> data;
    uint32_t hashString = 0;
};

}  // namespace gb
