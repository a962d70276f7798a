#pragma once

#include <cstdint>

#include "engine/core/Record.h"

namespace gb {

/// The saved progress of one tutorial.
struct TutorialData {
    GB_FIELDS(flags, hashString);

    /// Parameter::TUTORIAL_FINISHED_FLAG once it is finished.
    int flags = 0;
    /// Util::Hash of the tutorial's name.
    uint32_t hashString = 0;
};

}  // namespace gb
