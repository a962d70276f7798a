#pragma once

#include <vector>

#include "engine/core/Record.h"

namespace gb {

/// A part's shape, or which slots of a side are taken.
struct Grid {
    GB_FIELDS(col, row, value);

    Grid() = default;
    Grid(int col, int row) : col(col), row(row), value(static_cast<size_t>(col * row)) {}
    bool operator==(const Grid&) const = default;

    void Clear() { value.assign(value.size(), false); }

    int col = 0;
    int row = 0;
    /// Row by row.
    std::vector<bool> value;
};

}  // namespace gb
