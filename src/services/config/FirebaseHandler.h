#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GameConfig.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"

namespace gearbout_server {
class StorageData;
}

namespace gb {

class GameSupport;
class Main;

/// Chooses the game's configuration: the compiled defaults, then the cached copy, then the server's. It is also the
/// game's face of the mobile backend.
class FirebaseHandler : public Tracked {
public:
    using StorageList = std::vector<gearbout_server::StorageData>;

    FirebaseHandler();
    ~FirebaseHandler() override;

    /// Applies the cached configuration, and starts the backend.
    void Init(Main& inMain);
    /// Fetches the configuration that is meant for this player, and sets `onlineConfigRetrieved` if the server answers.
    Task<> LoadOnlineConfig();
    bool IsOnlineConfigRetrieved() const { return onlineConfigRetrieved; }
    /// Applies and caches what has been fetched by now.
    void InitOnlineConfigs();

    /// "" when no object has the key.
    static std::string GetJsonFromStorageData(const StorageList& datas, const std::string& key);

    void RequestPushNotifPermission();
    void RequestIAM(const std::string& eventTrigger);
    /// `inviteURL`, followed by a short link to the game's page with the query `param`.
    Task<std::string> CreateShareLink(std::string param, std::string inviteURL);
    /// The player's id on the social network; "" while logged out.
    std::string GetFirebaseUserKey() const;
    /// Puts the picture on a new object at the origin.
    void OnDownloadBannerImageFinished(bool success, const std::string& result);

    /// In the order they came.
    std::vector<std::string> pendingReceivedDynamicLink;
    /// This version's configurations on the server; null until they are listed.
    std::unique_ptr<StorageList> configSegments;
    bool onlineConfigRetrieved = false;

private:
    void ApplyCache();
    /// Remembers whether there is one, and forgets a target that the last one chose.
    std::string ReadSegment() const;
    void ReportTreatment(const std::string& treatment);
    std::string ChooseConfigName(std::string segment) const;
    void TakeOnlineConfig(const std::string& name);

    Handle<Main> main;
    Handle<GameSupport> gameSupport;
    std::optional<GameConfig> onlineConfig;
};

}  // namespace gb
