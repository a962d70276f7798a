/*
 * Plays the part of an ad network with ads built from the game's own templates. Loading waits a
 * moment and then marks the format as fresh for a limited time; showing uses up that freshness,
 * puts the ad on screen and follows it until it is gone. A banner is placed as soon as it has
 * loaded. Each step is reported as an event through Send, which delays it to the next frame, so
 * the caller returns before its listeners run.
 */
#include "platform/desktop/ads/HouseAds.h"

#include "engine/assets/Resources.h"
#include "engine/flow/MainThread.h"
#include "engine/scene/Template.h"
#include "platform/desktop/ads/HouseAd.h"
#include "platform/desktop/tracking/Journal.h"

namespace gb {

namespace {

// Seconds
constexpr float LOAD_TIME = 0.5f;
constexpr float VIDEO_LENGTH = 5;
constexpr double SHELF_LIFE = 3600;

TemplateRef AdTemplate(const std::string& name) {
    return Resources::Load<Template>("Desktop/Ads/" + name);
}

}  // namespace

HouseAds::HouseAds(Journal& journal, const DesktopSettings& settings)
    : journal(journal),
      variables{{"segment", settings.abSegment}, {"experiment_group", settings.abExperimentGroup}},
      hasAds(settings.houseAdsAvailable) {}

void HouseAds::Initialize(const std::string& /*sdkKey*/, const std::string& /*userId*/) {
    AnnounceStart().Start();
}

Routine HouseAds::AnnounceStart() {
    co_await NextFrame();
    onInitialized.Emit();
}

std::optional<std::string> HouseAds::Variable(const std::string& id) const {
    const auto found = variables.find(id);
    // A setting left empty counts as an unknown variable, so the caller falls back in the same way
    // for both.
    if (found == variables.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void HouseAds::CreateBanner(const std::string& unitId, bool atBottom) {
    isBannerAtBottom = atBottom;
    // A call during loading can still change the side, because PlaceBanner reads the flag only
    // afterwards. Once a banner exists, no other is loaded from here.
    if (!banner) Load(AdsType::Banner, unitId);
}

void HouseAds::PlaceBanner() {
    banner = AdTemplate(isBannerAtBottom ? "FooterBanner" : "HeaderBanner")->Instantiate();
    Send(AdsType::Banner, AdEventType::Expanded);
    Send(AdsType::Banner, AdEventType::RevenuePaid);
}

void HouseAds::SetBannerVisible(bool visible) {
    // An unchanged state sends no event, which keeps Expanded and Collapsed alternating.
    if (!banner || banner->IsActive() == visible) return;
    banner->SetActive(visible);
    Send(AdsType::Banner, visible ? AdEventType::Expanded : AdEventType::Collapsed);
}

void HouseAds::Load(AdsType format, const std::string& unitId) {
    Unit& unit = units[format];
    // A second request for the same format while one is under way is dropped, and the unit keeps
    // its first id.
    if (unit.loading.IsRunning()) return;
    unit.id = unitId;
    journal.Record("ads", "request", {{"format", EnumName(format)}, {"unit", unitId}, {"personalised", hasConsent}});
    unit.loading = Fetch(format).Start();
}

Routine HouseAds::Fetch(AdsType format) {
    co_await UnscaledSeconds(LOAD_TIME);
    if (!hasAds) {
        Send(format, AdEventType::LoadFailed, "No ad is on offer");
        co_return;
    }
    // An ad loaded 10 seconds after start-up is ready until 3610.
    units[format].freshUntil = Time::SinceStartup() + SHELF_LIFE;
    Send(format, AdEventType::Loaded);
    if (format == AdsType::Banner) PlaceBanner();
}

bool HouseAds::IsReady(AdsType format) const {
    return units.contains(format) && Time::SinceStartup() < units.at(format).freshUntil;
}

Routine HouseAds::Present(AdsType format) {
    if (shown || !IsReady(format)) {
        Send(format, AdEventType::DisplayFailed, shown ? "Another ad is showing" : "The ad is not ready");
        co_return;
    }
    // Uses the ad up, so each showing needs a load of its own.
    units[format].freshUntil = 0;
    shown = AdTemplate(EnumName(format))->Instantiate<HouseAd>();
    shown->onClicked.Listen(this, [this, format] { Send(format, AdEventType::Clicked); });
    shown->onWatched.Listen(this, [this, format] { Send(format, AdEventType::ReceivedReward); });
    // Only a played video emits onWatched, so the other formats never send ReceivedReward.
    format == AdsType::RewardedVideo ? shown->Play(VIDEO_LENGTH) : shown->Show();
    Send(format, AdEventType::Displayed);
    Send(format, AdEventType::RevenuePaid);
    // The handle turns empty when the closing overlay destroys its object, and that also lets the
    // next ad be shown.
    co_await Until([this] { return !shown; });
    Send(format, AdEventType::Hidden);
}

void HouseAds::Send(AdsType format, AdEventType type, std::string error) {
    // Looking up a format that was never loaded adds a unit with freshUntil at 0, which IsReady
    // still reports as not ready.
    AdEvent event{format, type, units[format].id, "House", std::move(error)};
    if (type == AdEventType::ReceivedReward) {
        event.rewardLabel = "reward";
        event.rewardAmount = 1;
    }
    // The event is copied and the object held by a handle, because the services may be gone by the
    // time the mailbox is emptied.
    MainThread::OpenMailbox().Post([self = Handle<HouseAds>(this), event] {
        if (self) self->onEvent.Emit(event);
    });
}

}  // namespace gb
