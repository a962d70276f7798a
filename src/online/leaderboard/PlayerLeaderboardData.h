#pragma once

#include <cstdint>

#include "engine/core/Record.h"

namespace gb {

struct PlayerLeaderboardData {
    GB_FIELDS(pendingScore);

    /// Tournament score that has not been posted yet.
    int64_t pendingScore = 0;
};

}  // namespace gb
