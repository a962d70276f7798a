/*
 * Sits between the game and Orvel::Ads(): a timer keeps the enabled units loaded, and a real show
 * is preceded by StepAside and followed by callbacks that resume the music. Init sets the main
 * pointer that the other steps use, so it comes first. InitAds then copies the switches that
 * Update reads.
 */
#include "services/ads/AdsHandler.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/audio/AudioManager.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "debug/DebugHandler.h"
#include "services/ads/AdsManager.h"

namespace gb {

namespace {

constexpr float RELOAD_SECONDS = 30;

// Adapts an action to a callback that drops the unit id or error. An empty action is allowed and
// does nothing.
AdsManager::Callback Ignoring(Action action) {
    return [action = std::move(action)](const std::string&) {
        if (action) action();
    };
}

// The action runs first, then the music resumes, even when the action is empty.
AdsManager::Callback ResumeMusicAfter(Action action) {
    return [action = std::move(action)](const std::string&) {
        if (action) Guarded(action);
        Orvel::Audio().ResumeBGM();
    };
}

// For a show that failed: asks for another ad of the type, then resumes the music.
AdsManager::Callback Recover(AdsType type) {
    return ResumeMusicAfter([type] { Orvel::Ads().LoadAds(type); });
}

}  // namespace

void AdsHandler::Init(Main& inMain) {
    main = &inMain;
    Orvel::Ads().Init();
}

void AdsHandler::InitAds() {
    const AdsConfig& config = main->gameConfig.adsConfig;
    withInterstitial = config.interstitialAdsEnabled;
    withRewardedVideo = config.watchVideoEnabled;
    Orvel::Ads().InitAds("Footer", config.footerBannerAdsEnabled, withInterstitial, withRewardedVideo);
}

void AdsHandler::Update(float dtSec) {
    dtBuff += dtSec;
    if (dtBuff < RELOAD_SECONDS) return;
    // Time beyond the 30 seconds is dropped, not carried into the next interval.
    dtBuff = 0;
    // LoadAds returns at once for a unit that is still available, so the timer only asks for what
    // is not loaded. Both switches stay false until InitAds.
    if (withInterstitial) Orvel::Ads().LoadAds(AdsType::Interstitial);
    if (withRewardedVideo) Orvel::Ads().LoadAds(AdsType::RewardedVideo);
}

bool AdsHandler::IsMaxInitialized() const {
    return Orvel::Ads().IsMaxInitialized();
}

std::string AdsHandler::GetABTestValueFor(const std::string& id, const std::string& defaultValue) const {
    return Orvel::Ads().GetABTestValueFor(id, defaultValue);
}

bool AdsHandler::IsShowingAds() const {
    return Orvel::Ads().showingAds;
}

bool AdsHandler::IsAdsAvailable(AdsType type) const {
    return skipVideo || Orvel::Ads().IsAvailable(type);
}

void AdsHandler::SetBannerVisibility(bool val) {
    Orvel::Ads().SetBannerVisibility(val);
}

// A pause during an ad saves nothing, so this does.
void AdsHandler::StepAside() {
    main->Save();
    Orvel::Audio().PauseBGM();
}

void AdsHandler::ShowInterstitial() {
    if (!main->debugHandler->DEBUGShouldShowInterstitial || !IsAdsAvailable(AdsType::Interstitial)) return;
    StepAside();
    // Closing needs no load here, since AdsManager requests the next ad itself once one is hidden.
    Orvel::Ads().ShowInterstitialAd(Ignoring(nullptr), ResumeMusicAfter(nullptr), Recover(AdsType::Interstitial));
}

// When no ad is available and skipVideo is off, none of the three actions runs, so a caller must
// not wait for closed.
void AdsHandler::ShowRewardedVideo(const std::string& /*source*/, Action shown, Action givesReward, Action closed) {
    const AdsManager::Callback onShown = Ignoring(std::move(shown));
    const AdsManager::Callback onClosed = ResumeMusicAfter(std::move(closed));
    const auto onReward = [givesReward = std::move(givesReward)](const std::string&, float) {
        if (givesReward) givesReward();
    };
    // Calls back in the order of a completed show. Nothing is saved or paused on this path.
    if (skipVideo) {
        onShown("");
        onReward("", 0);
        onClosed("");
    } else if (IsAdsAvailable(AdsType::RewardedVideo)) {
        // Must come before the show: an ad that turns out not to be ready fails inside that call
        // and resumes the music there, and a pause after it would leave the game silent.
        StepAside();
        Orvel::Ads().ShowRewardedVideo(onShown, onReward, onClosed, Recover(AdsType::RewardedVideo));
    }
}

void AdsHandler::OnOfferwallReceivedReward(int val) {
    main->gameSupport->nativeWrapper->ShowAlert("Offerwall", Format("Offerwall received reward {0}", val));
}

}  // namespace gb
