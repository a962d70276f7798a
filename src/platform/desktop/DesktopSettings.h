#pragma once

#include <string>

#include "engine/core/Record.h"

namespace gb {

/// The settings of the desktop's stand-ins. docs/settings.example.conf describes each.
struct DesktopSettings {
    GB_FIELDS(platformPlayerId, socialNetworkKey);

    std::string platformPlayerId;
    std::string socialNetworkKey;
};

}  // namespace gb
