/*
 * Turns the static accessors into live managers by two routes. Managers held by AppManager go
 * through Locate, which reads the matching member and throws while it is empty. The others come
 * from their own class's Instance(). LogTime and Write sit beside them: the former keeps its last
 * mark in AppManager, the latter is where the header's logging templates end up.
 */
#include "app/framework/Orvel.h"

#include <stdexcept>

#include "app/framework/AppManager.h"
#include "app/framework/CoroutineCache.h"
#include "engine/core/Time.h"
#include "services/ads/AdsManager.h"
#include "services/config/FirebaseManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingManager.h"

namespace gb {

namespace {

// Takes a pointer to a member, so that one check serves all of AppManager's managers. Exists() is
// asked first because Instance() would create an AppManager as a side effect.
template <class T>
T& Locate(std::unique_ptr<T> AppManager::* manager) {
    T* found = AppManager::Exists() ? (AppManager::Instance().*manager).get() : nullptr;
    // Covers both a missing AppManager and one whose managers are not made yet, so callers can use
    // the reference without a null check.
    if (!found) throw std::logic_error("the framework's managers do not exist before AppManager::Init");
    return *found;
}

}  // namespace

DownloadManager& Orvel::Download() {
    return Locate(&AppManager::downloadManager);
}

OnlineManager& Orvel::Online() {
    return Locate(&AppManager::onlineManager);
}

InboxManager& Orvel::Inbox() {
    return Locate(&AppManager::inboxManager);
}

LeaderboardManager& Orvel::Leaderboard() {
    return Locate(&AppManager::leaderboardManager);
}

SocialManager& Orvel::Social() {
    return Locate(&AppManager::socialManager);
}

AudioManager& Orvel::Audio() {
    return Locate(&AppManager::audioManager);
}

CopyManager& Orvel::Copy() {
    return Locate(&AppManager::copyManager);
}

VideoManager& Orvel::Video() {
    return Locate(&AppManager::videoManager);
}

PrefabManager& Orvel::Prefab() {
    return Locate(&AppManager::prefabManager);
}

SaveDataManager& Orvel::Save() {
    return Locate(&AppManager::saveManager);
}

InputManager& Orvel::Input() {
    return Locate(&AppManager::inputManager);
}

AssetBundleManager& Orvel::Asset() {
    return Locate(&AppManager::assetBundleManager);
}

GDPRManager& Orvel::GDPR() {
    return Locate(&AppManager::gdprManager);
}

CoroutineCache& Orvel::Coroutine() {
    return CoroutineCache::Instance();
}

AdsManager& Orvel::Ads() {
    return AdsManager::Instance();
}

FacebookManager& Orvel::Facebook() {
    return FacebookManager::Instance();
}

FirebaseManager& Orvel::Firebase() {
    return FirebaseManager::Instance();
}

NotificationManager& Orvel::Notif() {
    return NotificationManager::Instance();
}

TrackingManager& Orvel::Tracking() {
    return TrackingManager::Instance();
}

// Goes through Instance() rather than Locate, so it also works before Init and makes the
// AppManager if there is none. With marks at 2.0 and 3.5 seconds, the second call logs 1.500; the
// first call measures from zero under the label BEGINNING.
void Orvel::LogTime(const std::string& identifier) {
    AppManager& app = AppManager::Instance();
    const double now = Time::SinceStartup();
    gb::Log::Info("[TIMING] {} - {}took {:.3f}sec", app.previousTimeIdentifier, identifier, now - app.timeNow);
    app.previousTimeIdentifier = identifier;
    app.timeNow = now;
}

// The finished message goes in as an argument, not as the format, so braces in it are printed as
// they are.
void Orvel::Write(OrvelLogType type, const std::string& message) {
    gb::Log::Info("{}: {}", EnumName(type), message);
}

}  // namespace gb
