/*
 * Declares an ad network that runs inside the game, with its state kept by format. Load starts a
 * routine that makes a format ready, IsReady compares its time limit with the clock, and Show
 * starts another that presents it. Listeners hear of the results through the network's events and
 * not from return values.
 */
#pragma once

#include <map>

#include "engine/flow/Routine.h"
#include "platform/AdNetwork.h"
#include "platform/desktop/DesktopSettings.h"

namespace gb {

class HouseAd;
class Journal;
class SceneObject;

/// The ad network's twin, whose only advertiser is the game (content/Desktop/Ads).
class HouseAds final : public AdNetwork, public Tracked {
public:
    HouseAds(Journal& journal, const DesktopSettings& settings);

    void Initialize(const std::string& sdkKey, const std::string& userId) override;
    void SetHasUserConsent(bool consents) override { hasConsent = consents; }
    std::optional<std::string> Variable(const std::string& id) const override;

    void CreateBanner(const std::string& unitId, bool atBottom) override;
    void SetBannerVisible(bool visible) override;

    void Load(AdsType format, const std::string& unitId) override;
    bool IsReady(AdsType format) const override;
    // Returns at once; even a refusal, when nothing is ready, arrives as an event.
    void Show(AdsType format) override { Present(format).Start(); }

private:
    struct Unit {
        std::string id;
        RoutineHandle loading;
        /// Seconds since start-up; 0 when nothing is loaded.
        double freshUntil = 0;
    };

    Routine AnnounceStart();
    Routine Fetch(AdsType format);
    Routine Present(AdsType format);
    void PlaceBanner();
    /// Emits at the start of the next frame.
    void Send(AdsType format, AdEventType type, std::string error = "");

    // Held by reference, so the journal must outlive this object. DesktopServices declares it
    // first for that reason of order.
    Journal& journal;
    std::map<std::string, std::string> variables;
    bool hasAds;
    bool hasConsent = false;
    std::map<AdsType, Unit> units;
    Handle<SceneObject> banner;
    bool isBannerAtBottom = true;
    // Set while a full-screen ad is up, which allows one at a time over all formats.
    Handle<HouseAd> shown;
};

}  // namespace gb
