/*
 * Keeps a deployment's settings and the values in force side by side in one record. The listed
 * fields start with built-in defaults, which the settings may replace; Init then fills the
 * unlisted ones at the end of the record from them. The settings must therefore be in place before
 * Init runs, and a later change to a production id or to the chosen server needs another Init to
 * take effect. Readers normally go through AppConfig, which runs Init in its constructor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace gb {

/// What differs between deployments. Each listed field is a setting of the same name (docs/settings.example.conf);
/// no key or password has a built-in value.
struct AppConfigData {
    // The current values are left out on purpose: they are derived, so a setting for one would be
    // overwritten by Init. A new setting has to be added here as well as declared below.
    GB_FIELDS(emailRecepient, supportTrackerUrl, supportTrackerToken, notificationTitle, notificationBackgroundColor,
              privacyPolicyLink, assetServerUrl, appID, awsAccessKey, awsSecretKey, webServiceApiKey, helpshiftApiKey,
              helpshiftDomainName, helpshiftAppId, facebookAppId, facebookPageId, productionAppLovinKey,
              developmentAppLovinKey, productionFirebaseProjectID, developmentFirebaseProjectID,
              productionFirebaseDynamicLink, developmentFirebaseDynamicLink, cloudSaveDataVersion, DDNADevKey,
              DDNALiveKey, DDNACollectURL, DDNAEngageURL, adMobAppId, productionMaxBannerId,
              productionMaxInterstitialId, productionMaxRewardedId, developmentMaxBannerId,
              developmentMaxInterstitialId, developmentMaxRewardedId, adjustKey, heroicServer, trustedCertificates,
              localNakamaHost, localNakamaProtocol, localNakamaDevelopmentPort, localNakamaDevelopmentConsolePort,
              localNakamaProductionPort, localNakamaProductionConsolePort, localNakamaSocketKey, localNakamaHttpKey,
              localNakamaConsoleAuth, productionNakamaHost, developmentNakamaHost, productionNakamaProtocol,
              developmentNakamaProtocol, productionNakamaPort, developmentNakamaPort, productionNakamaSocketKey,
              developmentNakamaSocketKey, productionNakamaHttpKey, developmentNakamaHttpKey,
              productionNakamaConsoleAuth, developmentNakamaConsoleAuth);

    /// Makes the production values, and those of the chosen server, the current ones.
    void Init();

    // Renaming this field would rename the setting, and existing settings files would no longer
    // match.
    std::string emailRecepient = "support@gearbout.example";
    /// Together, the link at the foot of a support mail. The token is 7 lower-case letters and digits.
    std::string supportTrackerUrl = "https://track.gearbout.example/";
    std::string supportTrackerToken = "support";
    std::string notificationTitle = "Gearbout is ready!";
    /// 0xRRGGBB.
    int notificationBackgroundColor = 0xE75C46;
    std::string privacyPolicyLink = "https://gearbout.example/privacy";
    /// Ends with a slash.
    std::string assetServerUrl = "https://assets.gearbout.example/";
    std::string appID = "gearbout-store-app";

    // Outside services
    std::string awsAccessKey;
    // Without a setting it stays empty, and AppConfig's getter then returns an empty string.
    std::string awsSecretKey;
    std::string webServiceApiKey;
    std::string helpshiftApiKey;
    std::string helpshiftDomainName;
    std::string helpshiftAppId;
    // An id rather than a key, so it may have a built-in value.
    std::string facebookAppId = "100000000000001";
    std::string facebookPageId = "100000000000002";
    // Where a value comes as a production and development pair in this group, Init makes the
    // production one current.
    std::string productionAppLovinKey;
    std::string developmentAppLovinKey;
    std::string productionFirebaseProjectID = "gearbouts-0001";
    std::string developmentFirebaseProjectID = "gearbouts-0002";
    std::string productionFirebaseDynamicLink = "links.gearbout.example";
    std::string developmentFirebaseDynamicLink = "trial.gearbout.example";
    int cloudSaveDataVersion = 3;
    std::string DDNADevKey;
    std::string DDNALiveKey;
    std::string DDNACollectURL = "https://collect.gearbout.example/";
    std::string DDNAEngageURL = "https://engage.gearbout.example/";
    std::string adMobAppId;
    // Init copies the three production ids to `maxBannerId`, `maxInterstitialId` and
    // `maxRewardedVideoId`.
    std::string productionMaxBannerId = "00000000000000b1";
    std::string productionMaxInterstitialId = "00000000000000c1";
    std::string productionMaxRewardedId = "00000000000000d1";
    std::string developmentMaxBannerId = "00000000000000b2";
    std::string developmentMaxInterstitialId = "00000000000000c2";
    std::string developmentMaxRewardedId = "00000000000000d2";
    std::string adjustKey;

    // The game server: hosted when `heroicServer` is set, else local
    bool heroicServer = false;
    /// A PEM file to trust in place of the system's certificates.
    std::string trustedCertificates;
    // Has no default, so a deployment that leaves `heroicServer` off must set it.
    std::string localNakamaHost;
    // The bare scheme: GetNakamaEndpoint adds the "://".
    std::string localNakamaProtocol = "http";
    // The development ports serve only GetNakamaEndpoint with `sandbox` set; `nakamaPort` takes
    // the production one.
    int localNakamaDevelopmentPort = 8700;
    int localNakamaDevelopmentConsolePort = 8701;
    int localNakamaProductionPort = 12000;
    int localNakamaProductionConsolePort = 12001;
    // The local server has a single set of keys, used for development and production alike.
    std::string localNakamaSocketKey;
    std::string localNakamaHttpKey;
    std::string localNakamaConsoleAuth;
    // GetNakamaEndpoint puts this straight after the scheme and adds no port.
    std::string productionNakamaHost;
    std::string developmentNakamaHost;
    std::string productionNakamaProtocol = "https";
    std::string developmentNakamaProtocol = "https";
    // Reaches callers through `nakamaPort` only. The hosted endpoint leaves the port out, and 443
    // is what https implies, so the two agree.
    int productionNakamaPort = 443;
    int developmentNakamaPort = 443;
    std::string productionNakamaSocketKey;
    std::string developmentNakamaSocketKey;
    // Chosen at each call by GetNakamaHttpKey, so Init has no current value for it; the console
    // credentials work the same way.
    std::string productionNakamaHttpKey;
    std::string developmentNakamaHttpKey;
    std::string productionNakamaConsoleAuth;
    std::string developmentNakamaConsoleAuth;

    // The current values
    bool isTablet = false;
    // Blank until Init has run, like the fields below it.
    std::string appLovinKey;
    std::string firebaseProjectID;
    std::string maxBannerId;
    std::string maxInterstitialId;
    std::string maxRewardedVideoId;
    std::string DDNAKey;
    // This, the host, the socket key and the port come from one server and change together.
    std::string nakamaProtocol;
    std::string nakamaHost;
    std::string nakamaSocketKey;
    // Zero means that Init has not run yet.
    int nakamaPort = 0;
    std::string firebaseDynamicLink;
    // Not a setting: Init builds it from the package name, and `rateAppURL` with it.
    std::string storeURL;
    std::string rateAppURL;
};

/// The record that a build's notes are written in.
struct OrvelBuildInfo {
    // Separate from the settings above: Init neither reads nor fills this record.
    GB_FIELDS(mainVersion, buildVersion, environment, changelogs, notes);

    std::string mainVersion;
    std::string buildVersion;
    std::string environment;
    std::vector<std::string> changelogs;
    std::string notes;
};

}  // namespace gb
