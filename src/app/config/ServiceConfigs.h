/*
 * Holds the default settings for ads, reminders, a bundle test and LiveOpsConfig. The defaults
 * live in the member initializers, so GetDefault returns a plain value-initialized object.
 */
#pragma once

#include <string>
#include <vector>

#include "app/config/Parameter.h"
#include "engine/core/Record.h"

namespace gb {

struct AdsConfig {
    GB_FIELDS(footerBannerAdsEnabled, interstitialAdsEnabled, watchVideoEnabled, watchVideoDurationDelay,
              watchVideoQuantityInOneDay, watchVideoReward);
    static AdsConfig GetDefault() { return {}; }

    bool footerBannerAdsEnabled = false;
    bool interstitialAdsEnabled = false;
    bool watchVideoEnabled = false;
    int watchVideoDurationDelay = 300;
    int watchVideoQuantityInOneDay = 10;
    int watchVideoReward = 50;
};

/// How long after the player leaves each reminder comes.
struct LocalNotificationConfig {
    GB_FIELDS(twoHourNotifInSecond, eightHourNotifInSecond, oneDaysNotifInSecond, threeDaysNotifInSecond);
    static LocalNotificationConfig GetDefault() { return {}; }

    // Seconds: 2 * 3600 = 7200. The next three are 8, 24 and 72 hours.
    double twoHourNotifInSecond = 7200;
    double eightHourNotifInSecond = 28800;
    double oneDaysNotifInSecond = 86400;
    double threeDaysNotifInSecond = 259200;
};

struct ABTestConfig {
    GB_FIELDS(val, debugBundleTarget);
    static ABTestConfig GetDefault() { return {}; }

    bool val = false;
    std::string debugBundleTarget = Parameter::DEFAULT_BUNDLE;
};

struct LiveOpsConfig {
    GB_FIELDS();
    // A list with one empty entry, not an empty list, so a reader that takes the first element
    // finds one.
    static std::vector<LiveOpsConfig> GetDefault() { return {LiveOpsConfig{}}; }
};

}  // namespace gb
