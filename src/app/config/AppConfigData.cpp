/*
 * Derives the current values from the settings: production ids, one game server, the store address
 * and the kind of device. It overwrites what those fields held, so it can be run again after a
 * setting changes.
 */
#include "app/config/AppConfigData.h"

#include "engine/core/Screen.h"
#include "platform/Activity.h"

namespace gb {

constexpr char PACKAGE[] = "example.gearbout.game";
constexpr float TALLEST_PHONE_INCHES = 6;

void AppConfigData::Init() {
    appLovinKey = productionAppLovinKey;
    firebaseProjectID = productionFirebaseProjectID;
    maxBannerId = productionMaxBannerId;
    maxInterstitialId = productionMaxInterstitialId;
    maxRewardedVideoId = productionMaxRewardedId;
    DDNAKey = DDNALiveKey;
    firebaseDynamicLink = productionFirebaseDynamicLink;

    // These four must switch on the same flag, or a host would be paired with another server's key
    // or port.
    nakamaProtocol = heroicServer ? productionNakamaProtocol : localNakamaProtocol;
    nakamaHost = heroicServer ? productionNakamaHost : localNakamaHost;
    nakamaSocketKey = heroicServer ? productionNakamaSocketKey : localNakamaSocketKey;
    nakamaPort = heroicServer ? productionNakamaPort : localNakamaProductionPort;

    storeURL = rateAppURL = std::string("market://details?id=") + PACKAGE;
    const float dpi = Activity::Instance().ScreenDpi();
    // A density of zero would divide by zero, so it counts as a phone. At 320 dpi, 2560 pixels
    // make 8 inches, a tablet; 1920 make exactly 6, still a phone.
    isTablet = dpi > 0 && Screen::Height() / dpi > TALLEST_PHONE_INCHES;
}

}  // namespace gb
