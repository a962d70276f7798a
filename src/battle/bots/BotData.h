#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "garage/inventory/PartType.h"

namespace gb {

struct BotPartInUse {
    GB_FIELDS(id, placement, isLeftSide, slotIndex, isFixedPart);

    std::string id;
    PartType placement = PartType::Body;
    /// Puts a `Side` part on the left flank, mirrored.
    bool isLeftSide = false;
    /// The cell that holds the shape's top left corner (top right on the left flank), counted row by row.
    int slotIndex = 0;
    /// Built into the body: the player cannot take it off.
    bool isFixedPart = false;
};

/// A robot: a body and what is mounted on it. Views and the build editor share the records with the save, so both
/// are held by std::shared_ptr, and a copy of a robot shares its parts.
struct BotData {
    GB_FIELDS(id, botParts);

    /// The body's part id.
    std::string id;
    /// In mount order.
    std::vector<std::shared_ptr<BotPartInUse>> botParts;
};

}  // namespace gb
