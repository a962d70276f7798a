/*
 * Does the arithmetic of part shapes on a side's grid, whose cells are stored row by row.
 * CanFillGrid tests a position, FillGrid marks it, and the other functions mirror a shape, shift a
 * drop position or rebuild a side's occupancy.
 */
#include <algorithm>

#include "app/db/DBManager.h"
#include "battle/robot/BotManager.h"

namespace gb {

// On a side 4 wide, cell 6 is row 1, column 2. A shape 3 wide fails there, as only 2 columns
// remain and it would run into the next row. Empty cells of the shape may lie over taken ones.
bool BotManager::CanFillGrid(int startIndex, const Grid& source, const Grid& dest) {
    if (startIndex < 0 || dest.col <= 0) return false;
    const int top = startIndex / dest.col;
    const int left = startIndex % dest.col;
    if (source.col > dest.col - left || source.row > dest.row - top) return false;
    for (int r = 0; r < source.row; ++r) {
        for (int c = 0; c < source.col; ++c) {
            if (source.value[r * source.col + c] && dest.value[(top + r) * dest.col + left + c]) return false;
        }
    }
    return true;
}

Grid& BotManager::FillGrid(int startIndex, const Grid& source, Grid& dest) {
    if (startIndex < 0 || dest.col <= 0) return dest;
    const int top = startIndex / dest.col;
    const int left = startIndex % dest.col;
    for (int r = 0; r < std::min(source.row, dest.row - top); ++r) {
        for (int c = 0; c < std::min(source.col, dest.col - left); ++c) {
            if (source.value[r * source.col + c]) dest.value[(top + r) * dest.col + left + c] = true;
        }
    }
    return dest;
}

Grid BotManager::FlipGrid(const Grid& grid) {
    Grid flipped = grid;
    for (int r = 0; r < grid.row; ++r) {
        const auto first = flipped.value.begin() + r * grid.col;
        std::reverse(first, first + grid.col);
    }
    return flipped;
}

// On an empty side 4 wide, a shape 3 wide dropped on 3 moves to 2 and then to 1, where it fits.
// The result may still not fit, so it needs its own CanFillGrid test.
int BotManager::AdjustGridIndex(int index, const Grid& gridSlot, const Grid& gridUsage) {
    const auto shouldSlide = [&] {
        return gridSlot.col > 0 && index % gridSlot.col > 0 && !CanFillGrid(index, gridUsage, gridSlot);
    };
    if (shouldSlide()) {
        index -= gridUsage.col / 2;
        if (shouldSlide()) --index;
    }
    return std::max(index, 0);
}

Grid& BotManager::RepopulateGrid(Grid& grid, const std::vector<std::shared_ptr<BotPartInUse>>& filler) const {
    grid.Clear();
    for (const auto& part : filler) FillGrid(part->slotIndex, db->GetPartsDb(part->id).grid, grid);
    return grid;
}

}  // namespace gb
