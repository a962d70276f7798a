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

/// Chooses the game's configuration: the compiled defaults, then the cached copy, then the server's.
class FirebaseHandler : public Tracked {
public:
    using StorageList = std::vector<gearbout_server::StorageData>;

    FirebaseHandler();
    ~FirebaseHandler() override;

    /// Applies the cached configuration.
    void Init(Main& inMain);
    /// Fetches the configuration that is meant for this player, and sets `onlineConfigRetrieved` if the server answers.
    Task<> LoadOnlineConfig();
    bool IsOnlineConfigRetrieved() const { return onlineConfigRetrieved; }
    /// Applies and caches what has been fetched by now.
    void InitOnlineConfigs();

    /// "" when no object has the key.
    static std::string GetJsonFromStorageData(const StorageList& datas, const std::string& key);

    /// This version's configurations on the server; null until they are listed.
    std::unique_ptr<StorageList> configSegments;
    bool onlineConfigRetrieved = false;

private:
    void ApplyCache();
    std::string ChooseConfigName(std::string segment) const;
    void TakeOnlineConfig(const std::string& name);

    Handle<Main> main;
    Handle<GameSupport> gameSupport;
    std::optional<GameConfig> onlineConfig;
};

}  // namespace gb
