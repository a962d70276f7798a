#pragma once

#include <memory>
#include <string>

#include "app/framework/PersistentSingletonBehaviour.h"

namespace gb {

class AssetBundleManager;
class AudioManager;
class CopyManager;
class DownloadManager;
class GDPRManager;
class InboxManager;
class InputManager;
class LeaderboardManager;
class OnlineManager;
class PrefabManager;
class SaveDataManager;
class SocialManager;
class VideoManager;

/// Owns and ticks the framework's managers, which know nothing of the game. Reach them through Orvel.
class AppManager : public PersistentSingletonBehaviour<AppManager> {
public:
    AppManager();
    ~AppManager() override;

    /// Makes the managers.
    void Init();
    /// Starts those that need the save store and the content. Throws when the content is unusable.
    void BootUp();
    /// Once the game's handlers are live.
    void FinishInitialize();

    std::unique_ptr<DownloadManager> downloadManager;
    std::unique_ptr<SaveDataManager> saveManager;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<CopyManager> copyManager;
    std::unique_ptr<VideoManager> videoManager;
    std::unique_ptr<PrefabManager> prefabManager;
    std::unique_ptr<InputManager> inputManager;
    std::unique_ptr<AssetBundleManager> assetBundleManager;
    std::unique_ptr<OnlineManager> onlineManager;
    std::unique_ptr<InboxManager> inboxManager;
    std::unique_ptr<LeaderboardManager> leaderboardManager;
    std::unique_ptr<SocialManager> socialManager;
    std::unique_ptr<GDPRManager> gdprManager;

    bool initialized = false;

    /// The last mark of Orvel::LogTime, and its seconds since start-up.
    std::string previousTimeIdentifier = "BEGINNING";
    double timeNow = 0;

private:
    void OnUpdate() override;

    /// Seconds towards the next tick of the online managers.
    float dtBuff = 0;
};

}  // namespace gb
