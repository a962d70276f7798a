/*
 * Tracks the load state of three ad units and turns the ad network's events into state changes,
 * callbacks and analytics reports. Init reads the unit ids and registers the listeners, so it must
 * precede InitAds and other loads. Show stores the callbacks of a show, and OnAdEvent looks them
 * up when the events arrive. A hidden ad triggers the next load, and showingAds holds back
 * rewarded-video requests while it is set.
 */
#include "services/ads/AdsManager.h"

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "online/social/SocialManager.h"
#include "platform/Tracking.h"
#include "protocol/Secrets.h"
#include "services/consent/GDPRManager.h"

namespace gb {

namespace {

/// Null for what the publisher is not told.
const char* ReportName(const AdEvent& event) {
    switch (event.type) {
        case AdEventType::Loaded: return "load";
        case AdEventType::LoadFailed: return "load_fail";
        case AdEventType::Displayed:
        case AdEventType::Expanded: return "show";
        case AdEventType::DisplayFailed: return "show_fail";
        case AdEventType::Clicked: return event.format == AdsType::Banner ? nullptr : "click";
        case AdEventType::Collapsed: return "hide";
        case AdEventType::ReceivedReward: return "collect";
        case AdEventType::Hidden: return "end";
        default: return nullptr;
    }
}

void Report(const AdEvent& event) {
    const char* name = ReportName(event);
    if (!name) return;
    const bool failed = event.type == AdEventType::LoadFailed || event.type == AdEventType::DisplayFailed;
    // Failure reports carry fixed texts; the network's own error text goes only to the onFailed
    // callback of a show that could not be displayed.
    Json data = failed ? Json{{"unit", "unknown"}, {"error", "Undefined"}}
                       : Json{{"unit", event.unitId}, {"network", event.network}};
    if (event.type == AdEventType::ReceivedReward)
        data["reward"] = {{"label", event.rewardLabel}, {"amount", event.rewardAmount}};
    // A reward for a rewarded video is reported as reward_video_collect. Other formats take their
    // enum name in lower case as the prefix.
    const std::string format =
        event.format == AdsType::RewardedVideo ? "reward_video" : ToLower(EnumName(event.format));
    PublisherAnalytics::Instance().Send(format + "_" + name, std::move(data));
}

}  // namespace

void AdsManager::Init() {
    const AppConfig& config = AppConfig::Instance();
    banner.id = config.GetMaxBannerID();
    interstitial.id = config.GetMaxInterstitialID();
    rewardedVideo.id = config.GetMaxRewardedVideoID();

    AdNetwork& network = AdNetwork::Instance();
    // Both listeners are in place before Initialize, so that an event raised during that call is
    // not missed.
    network.onInitialized.Listen(this, [this] { OnMaxSdkInitialized(); });
    network.onEvent.Listen(this, [this](const AdEvent& event) { OnAdEvent(event); });
    // The network gets at most the last 8 characters of the device id.
    network.Initialize(config.GetAppLovinKey(), MaskedSecret(Orvel::Social().deviceId));
    initialized = true;
}

void AdsManager::OnMaxSdkInitialized() {
    // Passes on the consent as it stands at this moment, before maxInitialized tells callers that
    // the network is ready. This class does not forward a later change.
    AdNetwork::Instance().SetHasUserConsent(Orvel::GDPR().data.advertisingEnabled);
    maxInitialized = true;
}

std::string AdsManager::GetABTestValueFor(const std::string& id, const std::string& defaultValue) const {
    return AdNetwork::Instance().Variable(id).value_or(defaultValue);
}

void AdsManager::InitAds(const std::string& bannerPosition, bool withBanner, bool withInterstitial,
                         bool withRewardedVideo) {
    // Set before the loads, because RequestBanner reads it to place the banner.
    targetBannerPosition = bannerPosition;
    if (withBanner) LoadAds(AdsType::Banner);
    if (withInterstitial) LoadAds(AdsType::Interstitial);
    if (withRewardedVideo) LoadAds(AdsType::RewardedVideo);
}

void AdsManager::LoadAds(AdsType type) {
    if (IsAvailable(type)) return;
    if (type == AdsType::Banner) RequestBanner(banner.id);
    if (type == AdsType::Interstitial) RequestInterstitial(interstitial.id);
    if (type == AdsType::RewardedVideo) RequestRewardedVideo(rewardedVideo.id);
}

void AdsManager::RequestBanner(const std::string& adUnitId) {
    AdNetwork::Instance().CreateBanner(adUnitId, targetBannerPosition == "Footer");
}

void AdsManager::RequestInterstitial(const std::string& adUnitId) {
    AdNetwork::Instance().Load(AdsType::Interstitial, adUnitId);
}

void AdsManager::RequestRewardedVideo(const std::string& adUnitId) {
    // A request made during a show is dropped, not deferred; a later LoadAds has to ask again, as
    // the one after a hidden ad or the timer in AdsHandler does.
    if (!showingAds) AdNetwork::Instance().Load(AdsType::RewardedVideo, adUnitId);
}

bool AdsManager::IsAvailable(AdsType type) const {
    return (type == AdsType::Banner && banner.available) || (type == AdsType::Interstitial && interstitial.available) ||
           (type == AdsType::RewardedVideo && rewardedVideo.available);
}

AdsObject& AdsManager::Unit(AdsType type) {
    return type == AdsType::Banner ? banner : type == AdsType::Interstitial ? interstitial : rewardedVideo;
}

void AdsManager::SetBannerVisibility(bool val) {
    // A call that comes too early is not remembered, so it has no effect on a banner that loads
    // afterwards.
    if (banner.available) AdNetwork::Instance().SetBannerVisible(val);
}

void AdsManager::ShowInterstitialAd(Callback onShown, Callback onDismissed, Callback onFailedToPlay) {
    Show(AdsType::Interstitial, {std::move(onShown), std::move(onDismissed), std::move(onFailedToPlay)});
}

void AdsManager::ShowRewardedVideo(Callback onShown, RewardCallback onReceivedReward, Callback onClosed,
                                   Callback onFailedToPlay) {
    // The braces follow the member order of Showing, with the reward last, not the parameter order
    // of this method.
    Show(AdsType::RewardedVideo,
         {std::move(onShown), std::move(onClosed), std::move(onFailedToPlay), std::move(onReceivedReward)});
}

void AdsManager::Show(AdsType type, Showing callbacks) {
    if (!AdNetwork::Instance().IsReady(type)) {
        // Treats the unready ad as a failed load, which clears a stale available flag and may
        // request a new ad. The callbacks are not stored yet, so onFailed is called directly,
        // before this method returns.
        OnAdEvent({type, AdEventType::LoadFailed});
        callbacks.onFailed("The ad is not ready");
        return;
    }
    // The callbacks and the flag are set before the network is asked, since its events read the
    // one and change the other.
    ShowingOf(type) = std::move(callbacks);
    showingAds = true;
    AdNetwork::Instance().Show(type);
}

void AdsManager::OnAdEvent(const AdEvent& event) {
    // Reported before any callback runs, because a callback may start a show that reports an event
    // of its own, and the reports would then be out of order.
    Report(event);
    // A copy, since a callback may begin the next show.
    const Showing show = ShowingOf(event.format);
    switch (event.type) {
        case AdEventType::Loaded:
            Unit(event.format).available = true;
            // Gives the next failure its immediate retry again.
            Unit(event.format).failures = 0;
            break;
        case AdEventType::LoadFailed: OnLoadFailed(event.format); break;
        case AdEventType::Displayed: show.onShown(event.unitId); break;
        case AdEventType::DisplayFailed:
            // Comes before onFailed, which may load again at once: LoadAds skips a unit still
            // marked available, and a rewarded video is not requested while showingAds is set.
            EndShow(event.format);
            show.onFailed(event.error);
            break;
        case AdEventType::ReceivedReward:
            show.onReward(event.rewardLabel, event.rewardAmount);
            showingAds = false;
            break;
        case AdEventType::Hidden:
            // The state is cleared first so that the load below is not skipped. The callback comes
            // last and finds showingAds false, so it can begin another show.
            EndShow(event.format);
            LoadAds(event.format);
            show.onClosed(event.unitId);
            break;
        // Clicks, expansions and collapses change no state here; they are at most reported.
        default: break;
    }
}

// The first failure after a success raises failures to 1 and loads again. If that fails too, the
// count becomes 2 and nothing more is requested here, which keeps a lasting outage from causing an
// endless chain of requests. A banner gets no retry from here.
void AdsManager::OnLoadFailed(AdsType type) {
    // Must be cleared before the retry, or LoadAds would return without a request.
    Unit(type).available = false;
    // One more try at once; after that, at the pace of the game's own reloading.
    if (type != AdsType::Banner && ++Unit(type).failures == 1) LoadAds(type);
}

// Ends a show that was closed or could not be displayed. Its ad is used up either way, so the unit
// counts as empty until the next Loaded event.
void AdsManager::EndShow(AdsType type) {
    Unit(type).available = false;
    showingAds = false;
}

}  // namespace gb
