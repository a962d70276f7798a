#pragma once

#include <filesystem>

#include "platform/desktop/ads/HouseAds.h"
#include "platform/desktop/backend/DesktopBackend.h"
#include "platform/desktop/social/DesktopSocialNetwork.h"
#include "platform/desktop/tracking/CrashFiles.h"
#include "platform/desktop/tracking/Journal.h"
#include "platform/desktop/tracking/JournalOutlets.h"

namespace gb {

/// The twins of the outside services. None sends anything off the machine. Make them after the engine; they may
/// outlive it.
struct DesktopServices {
    DesktopServices(const std::filesystem::path& dataFolder, const DesktopSettings& settings,
                    const std::string& socialAppId)
        : journal(dataFolder / "journal.jsonl"),
          attribution(journal, dataFolder / "attribution.json", settings),
          crashes(dataFolder),
          backend(dataFolder),
          ads(journal, settings),
          social(journal, dataFolder, settings, socialAppId) {}

    Journal journal;
    JournalAnalytics analytics{journal};
    JournalAttribution attribution;
    JournalEngagement engagement{journal};
    JournalPublisher publisher{journal};
    CrashFiles crashes;
    DesktopBackend backend;
    HouseAds ads;
    DesktopSocialNetwork social;
};

}  // namespace gb
