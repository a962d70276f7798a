#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "platform/AdNetwork.h"

namespace gb {

class Main;

/// Keeps the ads that the configuration enables loaded, and wraps a show in a save and a pause of the music.
class AdsHandler : public Tracked {
public:
    void Init(Main& inMain);
    /// Once the configuration is applied.
    void InitAds();
    void Update(float dtSec);

    bool IsMaxInitialized() const;
    std::string GetABTestValueFor(const std::string& id, const std::string& defaultValue) const;
    bool IsShowingAds() const;
    bool IsAdsAvailable(AdsType type) const;

    void SetBannerVisibility(bool val);
    /// Both do nothing when no ad is available.
    void ShowInterstitial();
    void ShowRewardedVideo(const std::string& source, Action shown, Action givesReward, Action closed);
    void ToggleSkipVideo() { skipVideo = !skipVideo; }
    void OnOfferwallReceivedReward(int val);

    /// For testers: a rewarded video pays at once, without an ad.
    bool skipVideo = false;

private:
    void StepAside();

    Handle<Main> main;
    bool withInterstitial = false;
    bool withRewardedVideo = false;
    float dtBuff = 0;
};

}  // namespace gb
