#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

namespace gb {

GB_ENUM(AdsType, Banner, Interstitial, RewardedVideo, Offerwall);
GB_ENUM(AdEventType, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Expanded, Collapsed,
        ReceivedReward, Hidden);

struct AdEvent {
    AdsType format = AdsType::Banner;
    AdEventType type = AdEventType::Loaded;
    std::string unitId;
    std::string network;
    std::string error;
    std::string rewardLabel;
    float rewardAmount = 0;
};

/// Ad mediation, and the A/B variables that come with it. Main thread only; no signal is emitted inside a call.
class AdNetwork : public Singleton<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& sdkKey, const std::string& userId) = 0;
    /// Whether ads may be chosen for the player.
    virtual void SetHasUserConsent(bool consents) = 0;
    virtual std::optional<std::string> Variable(const std::string& id) const = 0;

    /// It shows once it has loaded.
    virtual void CreateBanner(const std::string& unitId, bool atBottom) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    // Full-screen ads

    virtual void Load(AdsType format, const std::string& unitId) = 0;
    /// A loaded ad can be shown once, and goes stale without notice.
    virtual bool IsReady(AdsType format) const = 0;
    /// Answers DisplayFailed; or Displayed, RevenuePaid, a video's ReceivedReward if it is watched to its end, Hidden.
    virtual void Show(AdsType format) = 0;

    Signal<> onInitialized;
    Signal<const AdEvent&> onEvent;
};

}  // namespace gb
