/*
 * Layers the game's configuration in three steps: Init puts the cached copy into force,
 * LoadOnlineConfig fetches and checks one named entry of the server's listing, and
 * InitOnlineConfigs applies it and renews the cache. Init comes first, because it sets the handles
 * that the later steps use. A configuration that fails the check is logged and dropped, so the one
 * in force stays. Beside this, requests for push permission, in-app messages and share links are
 * handed on to the framework's backend wrapper.
 */
#include "services/config/FirebaseHandler.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/save/SaveDataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "online/social/SocialHandler.h"
#include "protocol/serverapi.pb.h"
#include "services/ads/AdsHandler.h"
#include "services/config/ConfigCheck.h"
#include "services/config/FirebaseManager.h"
#include "services/notifications/NotificationHandler.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

constexpr char CACHED_CONFIG_KEY[] = "cachedGameConfig";
constexpr char AB_TEST_KEY[] = "abTestKey";
constexpr int LISTING_LIMIT = 30;

}  // namespace

FirebaseHandler::FirebaseHandler() = default;
FirebaseHandler::~FirebaseHandler() = default;

void FirebaseHandler::Init(Main& inMain) {
    main = &inMain;
    gameSupport = inMain.gameSupport.get();
    ApplyCache();
    Orvel::Firebase().Init(AppConfig::Instance().GetFirebaseDynamicLink(),
                           [this](const std::string& url) { pendingReceivedDynamicLink.push_back(url); });
}

void FirebaseHandler::ApplyCache() {
    const std::optional<GameConfig> cached = Orvel::Save().GetData<GameConfig>(CACHED_CONFIG_KEY);
    if (!cached) return;
    try {
        // The stored copy can outlive the build that wrote it, so it has to pass this build's
        // rules before it touches gameConfig.
        CheckGameConfig(*cached);
        main->gameConfig.InitFromOtherData(*cached);
    } catch (const std::runtime_error& error) {
        Log::Warning("The cached configuration is refused: {}", error.what());
    }
}

Task<> FirebaseHandler::LoadOnlineConfig() {
    // Cleared first, so that a reload that gets no answer does not keep the success of an earlier
    // one.
    onlineConfigRetrieved = false;
    // Must run before ChooseConfigName, because it may clear the saved target that
    // ChooseConfigName reads.
    const std::string segment = ReadSegment();
    const std::string treatment =
        segment.empty() ? "null" : gameSupport->adsHandler->GetABTestValueFor("experiment_group", "null");
    const std::string name = ChooseConfigName(segment);
    const std::string collection =
        AppConfig::GetNakamaStorageCollectionKey("config", gameSupport->nativeWrapper->GetAppVersion());

    std::optional<StorageList> listing =
        co_await gameSupport->socialHandler->StorageListObjects(collection, "", LISTING_LIMIT);
    configSegments = listing ? std::make_unique<StorageList>(std::move(*listing)) : nullptr;
    // No listing came back. With updateUser set, a default-constructed configuration is taken, so
    // InitOnlineConfigs will put the defaults into force and over the cached copy. Otherwise
    // onlineConfig stays as it was. onlineConfigRetrieved remains false in both cases.
    if (!configSegments) {
        // The cache was made for another version of the game.
        if (main->userData.updateUser) onlineConfig.emplace();
        co_return;
    }
    TakeOnlineConfig(name);
    // Tells that the server answered, not that a configuration was taken: an entry that is absent
    // or refused gets here too.
    onlineConfigRetrieved = true;
    ReportTreatment(treatment);
}

// AB_TEST_KEY holds 1 if the last read found a segment, else 0. If one run reads "b" and the next
// reads "", the flag goes from 1 to 0 and the saved target is emptied. Until the ads service is
// initialized, the result is "" and neither saved value changes.
std::string FirebaseHandler::ReadSegment() const {
    if (!gameSupport->adsHandler->IsMaxInitialized()) return "";
    const std::string segment = gameSupport->adsHandler->GetABTestValueFor("segment", "");
    SaveDataManager& save = Orvel::Save();
    // Reads the old flag, so it has to stay above the line that overwrites it.
    if (segment.empty() && save.GetInteger(AB_TEST_KEY) == 1) save.SetString(Parameter::TARGET_CONFIG_KEY, "");
    save.SetInteger(AB_TEST_KEY, segment.empty() ? 0 : 1);
    return segment;
}

void FirebaseHandler::ReportTreatment(const std::string& treatment) {
    TrackingHandler& tracking = *gameSupport->trackingHandler;
    tracking.trackingData.abTestTreatment = treatment;
    tracking.UpdateUserProperties();
    tracking.TrackABCohort(treatment);
}

// A saved target wins while the debug override is 1, then the segment, then ONLINE_CONFIG_KEY.
// With segment "b" and target "c", the override gives "c" and its absence gives "b". The choice is
// saved as the new target, so switching the override on later holds on to the last name chosen
// unless another is set.
std::string FirebaseHandler::ChooseConfigName(std::string segment) const {
    SaveDataManager& save = Orvel::Save();
    std::string name = std::move(segment);
    const std::string target = save.GetString(Parameter::TARGET_CONFIG_KEY);
    if (save.GetInteger(Parameter::DEBUG_OVERRIDE_TARGET_CONFIG_KEY) == 1 && !target.empty()) name = target;
    if (name.empty()) name = Parameter::ONLINE_CONFIG_KEY;
    save.SetString(Parameter::TARGET_CONFIG_KEY, name);
    return name;
}

void FirebaseHandler::TakeOnlineConfig(const std::string& name) {
    // Emptied first, so that a missing or refused entry leaves nothing to apply, not the result of
    // an earlier fetch.
    onlineConfig.reset();
    const std::string json = GetJsonFromStorageData(*configSegments, name);
    try {
        // Empty text, as for a key that is not listed, is passed over without a warning. If
        // parsing throws, the assignment never happens and onlineConfig stays empty.
        if (!json.empty()) onlineConfig = ParseGameConfig(json);
    } catch (const std::runtime_error& error) {
        Log::Warning("The server's configuration \"{}\" is refused: {}", name, error.what());
    }
}

void FirebaseHandler::InitOnlineConfigs() {
    if (onlineConfig) {
        main->gameConfig.InitFromOtherData(*onlineConfig);
        // Saves gameConfig and not onlineConfig, so the cache holds what is in force after
        // InitFromOtherData.
        Orvel::Save().SetData(CACHED_CONFIG_KEY, main->gameConfig);
    }
    // Runs even when nothing was fetched, so the banner follows the configuration in force,
    // whichever layer it came from.
    gameSupport->adsHandler->SetBannerVisibility(main->gameConfig.adsConfig.footerBannerAdsEnabled);
}

std::string FirebaseHandler::GetJsonFromStorageData(const StorageList& datas, const std::string& key) {
    // If two entries share a key, the first one counts.
    const auto found = std::ranges::find(datas, key, &gearbout_server::StorageData::key);
    return found == datas.end() ? "" : found->val();
}

void FirebaseHandler::RequestPushNotifPermission() {
    Orvel::Firebase().RequestPushNotifPermission();
}

void FirebaseHandler::RequestIAM(const std::string& eventTrigger) {
    Orvel::Firebase().RequestIAM(
        eventTrigger, {{"userLevel", 4}, {"experience", 100}, {"missionName", "Framework"}},
        [this] { gameSupport->nativeWrapper->ShowAlert("IAM", "IAM Shown"); },
        [this] { gameSupport->nativeWrapper->ShowAlert("IAM", "IAM Dismissed"); },
        [this](const std::string& action) { gameSupport->notificationHandler->ParseDeepLinkData(action, false); });
}

// Both texts are taken by value, because a coroutine can outlive its caller's arguments and these
// are needed until the link arrives.
Task<std::string> FirebaseHandler::CreateShareLink(std::string param, std::string inviteURL) {
    co_return inviteURL + co_await Orvel::Firebase().CreateShareLink(Parameter::FACEBOOK_PAGE_URL, param);
}

std::string FirebaseHandler::GetFirebaseUserKey() const {
    return Orvel::Facebook().GetUserId();
}

void FirebaseHandler::OnDownloadBannerImageFinished(bool success, const std::string& result) {
    if (!success) return;
    Guarded([&] {
        auto texture = std::make_shared<Texture>(Bitmap::Decode(result, "the banner"));
        auto* image = SceneObject::Create("Banner")->Add<RawImage>();
        image->Rect().SetPivot({0, 0});
        image->Rect().SetSize(Vec2(texture->Width(), texture->Height()));
        // Moved last, since the size above is read from the texture.
        image->texture = std::move(texture);
    });
}

}  // namespace gb
