#include "services/config/FirebaseHandler.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/save/SaveDataManager.h"
#include "online/social/SocialHandler.h"
#include "protocol/serverapi.pb.h"
#include "services/config/ConfigCheck.h"

namespace gb {

namespace {

constexpr char CACHED_CONFIG_KEY[] = "cachedGameConfig";
constexpr int LISTING_LIMIT = 30;

}  // namespace

FirebaseHandler::FirebaseHandler() = default;
FirebaseHandler::~FirebaseHandler() = default;

void FirebaseHandler::Init(Main& inMain) {
    main = &inMain;
    gameSupport = inMain.gameSupport.get();
    ApplyCache();
}

void FirebaseHandler::ApplyCache() {
    const std::optional<GameConfig> cached = Orvel::Save().GetData<GameConfig>(CACHED_CONFIG_KEY);
    if (!cached) return;
    try {
        CheckGameConfig(*cached);
        main->gameConfig.InitFromOtherData(*cached);
    } catch (const std::runtime_error& error) {
        Log::Warning("The cached configuration is refused: {}", error.what());
    }
}

Task<> FirebaseHandler::LoadOnlineConfig() {
    onlineConfigRetrieved = false;
    const std::string name = ChooseConfigName("");
    const std::string collection =
        AppConfig::GetNakamaStorageCollectionKey("config", gameSupport->nativeWrapper->GetAppVersion());

    std::optional<StorageList> listing =
        co_await gameSupport->socialHandler->StorageListObjects(collection, "", LISTING_LIMIT);
    configSegments = listing ? std::make_unique<StorageList>(std::move(*listing)) : nullptr;
    if (!configSegments) {
        // The cache was made for another version of the game.
        if (main->userData.updateUser) onlineConfig.emplace();
        co_return;
    }
    TakeOnlineConfig(name);
    onlineConfigRetrieved = true;
}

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
    onlineConfig.reset();
    const std::string json = GetJsonFromStorageData(*configSegments, name);
    try {
        if (!json.empty()) onlineConfig = ParseGameConfig(json);
    } catch (const std::runtime_error& error) {
        Log::Warning("The server's configuration \"{}\" is refused: {}", name, error.what());
    }
}

void FirebaseHandler::InitOnlineConfigs() {
    if (onlineConfig) {
        main->gameConfig.InitFromOtherData(*onlineConfig);
        Orvel::Save().SetData(CACHED_CONFIG_KEY, main->gameConfig);
    }
}

std::string FirebaseHandler::GetJsonFromStorageData(const StorageList& datas, const std::string& key) {
    const auto found = std::ranges::find(datas, key, &gearbout_server::StorageData::key);
    return found == datas.end() ? "" : found->val();
}

}  // namespace gb
