#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gb {

/// How labels that hang over the arena make room for one another.
struct LabelSpread {
    /// Only up and down, so that a label never swaps sides with its owner; else whichever way frees it sooner.
    bool verticalOnly = false;
    /// Where every label must stay; anywhere when its size is zero.
    Area keepIn{};
    /// What labels keep clear of as of those given before them, such as a card over the arena.
    std::vector<Area> clearOf;
};

/// The nearest place for it wholly inside that area, or along its lower left when it is too big.
Area KeptInside(Area label, const Area& keepIn);

/// Moves overlapping labels apart so that every one reads. Each keeps its place unless it overlaps one given before
/// it; then it moves the least it can, to a free place beside one of those. One with no such place stays. The result
/// is in the order given.
std::vector<Area> SpreadLabels(std::vector<Area> labels, const LabelSpread& how);

}  // namespace gb
