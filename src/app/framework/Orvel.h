/*
 * Gives static access to the managers, and a small tagged log. The manager classes are just
 * declared here, so code that calls one has to include that manager's own header as well. The log
 * templates build their text in the header and pass the finished string to Write, which puts the
 * name of the log type in front.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"

namespace gb {

class AdsManager;
class AssetBundleManager;
class AudioManager;
class CopyManager;
class CoroutineCache;
class DownloadManager;
class FacebookManager;
class FirebaseManager;
class GDPRManager;
class InboxManager;
class InputManager;
class LeaderboardManager;
class NotificationManager;
class OnlineManager;
class PrefabManager;
class SaveDataManager;
class SocialManager;
class TrackingManager;
class VideoManager;

// Names without a number continue from the one before: MgrTracking is 3, GameFirebase is 10,
// GameSocial is 13. The values 1 and 11 stay unused, so inserting a name in the middle shifts
// those after it up to the next fixed number.
GB_ENUM(OrvelLogType, MgrAds = 0, MgrFB = 2, MgrTracking, MgrDownload, MgrOnline, MgrNotif, MgrFirebase, MgrSocial,
        GameAds, GameFirebase, GameNotif = 12, GameSocial, GameTracking, GameFB, GameDebug, GameShare, GameOnline,
        GameCopy);

/// The way to the framework's managers: `Orvel::Copy().GetCopy(key)`. Throws before AppManager::Init.
class Orvel {
public:
    static DownloadManager& Download();
    static AudioManager& Audio();
    static CopyManager& Copy();
    static VideoManager& Video();
    static PrefabManager& Prefab();
    static SaveDataManager& Save();
    static InputManager& Input();
    static AssetBundleManager& Asset();
    static OnlineManager& Online();
    static InboxManager& Inbox();
    static LeaderboardManager& Leaderboard();
    static SocialManager& Social();
    static GDPRManager& GDPR();

    // Made on first use
    static CoroutineCache& Coroutine();
    static AdsManager& Ads();
    static FacebookManager& Facebook();
    static FirebaseManager& Firebase();
    static NotificationManager& Notif();
    static TrackingManager& Tracking();

    /// A tagged line of information. The text has numbered places; see Format.
    template <class... Args>
    static void Log(OrvelLogType type, std::string_view text, const Args&... args) {
        Write(type, Format(text, args...));
    }
    // Adds one line for each entry below the text, in key order since the map is sorted. The text
    // "Sent" with the entry a=1 becomes "Sent", then "Key a val 1". It all goes out in a single
    // Write, under one tag.
    template <class... Args>
    static void LogDictionary(OrvelLogType type, const std::map<std::string, std::string>& entries,
                              std::string_view text, const Args&... args) {
        std::string message = Format(text, args...) + " \n";
        for (const auto& [key, value] : entries) message += Format("Key {0} val {1} \n", key, value);
        Write(type, message);
    }
    /// Logs the time since the last mark, and sets a new one.
    static void LogTime(const std::string& identifier);

private:
    static void Write(OrvelLogType type, const std::string& message);
};

}  // namespace gb
