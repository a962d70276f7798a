#pragma once

#include <string>

#include "engine/core/Record.h"

namespace gb {

/// The settings of the desktop's stand-ins. docs/settings.example.conf describes each.
struct DesktopSettings {
    GB_FIELDS(platformPlayerId, socialNetworkKey, socialNetworkFile, remindersStartGame, abSegment, abExperimentGroup,
              houseAdsAvailable, attributionTracker, attributionLabel);

    std::string platformPlayerId;
    std::string socialNetworkKey;
    // Joined to the data folder with `/`, so an absolute path takes the place of that folder.
    std::string socialNetworkFile = "social-network.json";
    bool remindersStartGame = false;
    std::string abSegment;
    std::string abExperimentGroup;
    bool houseAdsAvailable = true;
    std::string attributionTracker = "Organic";
    std::string attributionLabel;
};

}  // namespace gb
