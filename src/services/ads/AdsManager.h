#pragma once

#include <functional>
#include <string>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "platform/AdNetwork.h"

namespace gb {

/// An ad unit.
struct AdsObject {
    std::string id;
    /// An ad has been loaded.
    bool available = false;
    /// Loads that have failed since one last succeeded.
    int failures = 0;
};

/// The framework's wrapper of the ad network: three units, their states, and the reports to the publisher.
class AdsManager : public PersistentSingletonBehaviour<AdsManager> {
public:
    /// Is given the unit's id or, for a failure, the error.
    using Callback = std::function<void(const std::string&)>;
    using RewardCallback = std::function<void(const std::string& currencyType, float amount)>;

    void Init();
    bool IsMaxInitialized() const { return maxInitialized; }
    std::string GetABTestValueFor(const std::string& id, const std::string& defaultValue) const;

    /// The banner goes to the bottom for "Footer", else to the top.
    void InitAds(const std::string& bannerPosition, bool withBanner, bool withInterstitial, bool withRewardedVideo);
    /// Leaves a unit that is available alone.
    void LoadAds(AdsType type);
    void RequestBanner(const std::string& adUnitId);
    void RequestInterstitial(const std::string& adUnitId);
    /// Not while a full-screen ad is showing.
    void RequestRewardedVideo(const std::string& adUnitId);
    bool IsAvailable(AdsType type) const;

    /// Does nothing before the banner has loaded.
    void SetBannerVisibility(bool val);
    /// Each ends in exactly one of its last two callbacks.
    void ShowInterstitialAd(Callback onShown, Callback onDismissed, Callback onFailedToPlay);
    void ShowRewardedVideo(Callback onShown, RewardCallback onReceivedReward, Callback onClosed,
                           Callback onFailedToPlay);

    bool showingAds = false;
    bool initialized = false;

private:
    struct Showing {
        Callback onShown;
        Callback onClosed;
        Callback onFailed;
        RewardCallback onReward;
    };

    AdsObject& Unit(AdsType type);
    Showing& ShowingOf(AdsType type) { return type == AdsType::Interstitial ? interstitialShow : rewardedShow; }
    void Show(AdsType type, Showing callbacks);
    void OnMaxSdkInitialized();
    void OnAdEvent(const AdEvent& event);
    void OnLoadFailed(AdsType type);
    void EndShow(AdsType type);

    AdsObject banner;
    AdsObject interstitial;
    AdsObject rewardedVideo;
    Showing interstitialShow;
    Showing rewardedShow;
    std::string targetBannerPosition = "Footer";
    bool maxInitialized = false;
};

}  // namespace gb
