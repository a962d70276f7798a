/*
 * Creates the app's managers, starts them in stages and drives those that need regular updates.
 * Init makes the objects and prepares downloads, bundles and the online side; BootUp then starts
 * sound, texts, inbox and leaderboard; FinishInitialize syncs the inbox and boots the leaderboard.
 * Init must come first, since the other stages and OnUpdate use the managers without a null check.
 */
#include "app/framework/AppManager.h"

#include "app/assets/PrefabManager.h"
#include "app/audio/AudioManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/DownloadManager.h"
#include "app/copy/CopyManager.h"
#include "app/device/InputManager.h"
#include "app/device/VideoManager.h"
#include "app/framework/CoroutineCache.h"
#include "app/save/SaveDataManager.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "online/inbox/InboxManager.h"
#include "online/leaderboard/LeaderboardManager.h"
#include "online/queries/OnlineManager.h"
#include "online/social/SocialManager.h"
#include "services/consent/GDPRManager.h"

namespace gb {

/// Seconds.
constexpr float UPDATE_TICK = 1;

AppManager::AppManager() = default;
// Defined here, where the managers' headers are included, because destroying a unique_ptr needs
// the complete type.
AppManager::~AppManager() = default;

void AppManager::Init() {
    timeNow = Time::SinceStartup();
    CoroutineCache::Instance().Init();

    downloadManager = std::make_unique<DownloadManager>();
    saveManager = std::make_unique<SaveDataManager>();
    // Takes the save manager by dereference, so that must exist by now. The same holds for
    // onlineManager before inboxManager.
    audioManager = std::make_unique<AudioManager>(*saveManager, *Object());
    assetBundleManager = std::make_unique<AssetBundleManager>();
    copyManager = std::make_unique<CopyManager>();
    videoManager = std::make_unique<VideoManager>();
    prefabManager = std::make_unique<PrefabManager>();
    inputManager = std::make_unique<InputManager>();
    onlineManager = std::make_unique<OnlineManager>();
    inboxManager = std::make_unique<InboxManager>(*onlineManager);
    leaderboardManager = std::make_unique<LeaderboardManager>();
    socialManager = std::make_unique<SocialManager>();
    gdprManager = std::make_unique<GDPRManager>();

    downloadManager->Init();
    assetBundleManager->Init();
    socialManager->Init();
    onlineManager->PreInit();
    Engine::Instance().onQuit.Listen(this, [this] { socialManager->OnApplicationQuit(); });
}

void AppManager::BootUp() {
    audioManager->Init();
    copyManager->Init();
    assetBundleManager->Init();
    inboxManager->Init();
    leaderboardManager->Init();
    // Set last, so a throw above, such as CopyManager's for a missing table, skips it.
    initialized = true;
}

void AppManager::FinishInitialize() {
    inboxManager->SyncInbox();
    leaderboardManager->BootUp();
}

void AppManager::OnUpdate() {
    inputManager->Update();
    downloadManager->Update(Time::Delta());
    dtBuff += Time::Delta();
    // Input and downloads run at each call, the online managers below about once a second. The
    // excess is dropped, not carried over: with frames of 0.3 seconds the tick comes at 1.2, and
    // counting restarts from 0.
    if (dtBuff < UPDATE_TICK) return;
    dtBuff = 0;
    onlineManager->Update();
    socialManager->Update();
}

}  // namespace gb
