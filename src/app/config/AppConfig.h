/*
 * Holds the deployment's settings for the whole game and gives read access to them. The plain
 * getters return either a setting as it was given or a value that AppConfigData::Init settled when
 * this object was made. Those that take `sandbox` choose the server at each call instead, so they
 * can point to a development server while GetNakamaHost still names the production one. Strings
 * returned by reference belong to `appConfigData` and last as long as this object.
 */
#pragma once

#include <string>

#include "app/config/AppConfigData.h"
#include "engine/core/Singleton.h"

namespace gb {

/// The deployment's values. The host makes it from the settings, before the game starts.
class AppConfig : public Singleton<AppConfig> {
public:
    explicit AppConfig(AppConfigData data);

    // The production key, which Init made current; the same goes for the three Max ids below.
    const std::string& GetAppLovinKey() const { return appConfigData.appLovinKey; }
    const std::string& GetMaxBannerID() const { return appConfigData.maxBannerId; }
    const std::string& GetMaxInterstitialID() const { return appConfigData.maxInterstitialId; }
    const std::string& GetMaxRewardedVideoID() const { return appConfigData.maxRewardedVideoId; }
    const std::string& GetAdMobAppId() const { return appConfigData.adMobAppId; }
    const std::string& GetFacebookAppId() const { return appConfigData.facebookAppId; }
    const std::string& GetFacebookPageId() const { return appConfigData.facebookPageId; }
    const std::string& GetDDNAKey() const { return appConfigData.DDNAKey; }
    // Protocol, host, socket key and GetNakamaPort describe one server, so use them together.
    const std::string& GetNakamaProtocol() const { return appConfigData.nakamaProtocol; }
    const std::string& GetNakamaHost() const { return appConfigData.nakamaHost; }
    const std::string& GetNakamaSocketKey() const { return appConfigData.nakamaSocketKey; }
    const std::string& GetFirebaseDynamicLink() const { return appConfigData.firebaseDynamicLink; }
    const std::string& GetFirebaseProjectID() const { return appConfigData.firebaseProjectID; }
    const std::string& GetAdjustKey() const { return appConfigData.adjustKey; }
    // Init gives this and GetRateAppURL the same address.
    const std::string& GetStoreURL() const { return appConfigData.storeURL; }
    const std::string& GetRateAppURL() const { return appConfigData.rateAppURL; }
    // The field keeps the spelling `emailRecepient` because that is also the name of the setting.
    const std::string& GetEmailRecipient() const { return appConfigData.emailRecepient; }
    const std::string& GetPrivacyPolicyLink() const { return appConfigData.privacyPolicyLink; }
    const std::string& GetNotificationTitle() const { return appConfigData.notificationTitle; }
    const std::string& GetAWSAccessKey() const { return appConfigData.awsAccessKey; }
    const std::string& GetAWSSecretKey() const { return appConfigData.awsSecretKey; }
    const std::string& GetWebServiceApiKey() const { return appConfigData.webServiceApiKey; }
    const std::string& GetHelpshiftApiKey() const { return appConfigData.helpshiftApiKey; }
    const std::string& GetHelpshiftDomainName() const { return appConfigData.helpshiftDomainName; }
    const std::string& GetHelpshiftAppId() const { return appConfigData.helpshiftAppId; }
    // By default 443 for the hosted server and 12000 for the local one.
    int GetNakamaPort() const { return appConfigData.nakamaPort; }
    int GetNotificationBackgroundColor() const { return appConfigData.notificationBackgroundColor; }
    int GetCloudSaveDataVersion() const { return appConfigData.cloudSaveDataVersion; }
    // Also false when the screen's density is unknown.
    bool IsTablet() const { return appConfigData.isTablet; }

    /// `sandbox` asks for the development server.
    std::string GetNakamaEndpoint(bool sandbox, bool consolePort) const;
    // `sandbox` matters only when `heroicServer` is set.
    const std::string& GetNakamaHttpKey(bool sandbox) const;
    const std::string& GetNakamaConsoleAuth(bool sandbox) const;
    static std::string GetNakamaStorageCollectionKey(const std::string& collection, const std::string& version);

    bool isTrackingEnabled = true;
    bool isQADevice = false;
    // A change made here shows in the plain getters at once, but the values that Init derived do
    // not follow until it runs again.
    AppConfigData appConfigData;
};

}  // namespace gb
