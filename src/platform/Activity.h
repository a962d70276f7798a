#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

namespace gb {

GB_ENUM(HapticType, HapticType_Light, HapticType_Medium, HapticType_Hard);
GB_ENUM(ShareType, Instagram, Facebook, Twitter, Mail, Whatsapp, Message, LinkOnly);
GB_ENUM(GoogleCloudSaveResponseType, UploadFailNoAccount, UploadFailOpeningSnapshot, UploadSuccess,
        DownloadFailNoAccount, DownloadFailOpeningSnapshot, DownloadFailNoData, DownloadSuccess);

/// Reminders to schedule, as lists of equal length.
struct ReminderBatch {
    std::vector<int> types;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    /// Seconds from now.
    std::vector<double> delays;
    std::vector<int> ids;
    std::string androidChannelId;
    std::string androidChannelName;
};

/// The device, as a phone's activity offers it. The host owns the one there is. Main thread only.
class Activity : public Singleton<Activity> {
public:
    virtual ~Activity() = default;

    /// Answers and events: the name of a callback of Main, and its one text. Never emitted inside a call below.
    Signal<const std::string&, const std::string&> onMessage;

    /// Where the game may keep files.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual std::string DeviceModel() const = 0;
    /// The same at every start. No secret.
    virtual std::string DeviceUniqueId() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string VersionName() const = 0;
    /// Ten decimal digits.
    virtual int VersionCode() const = 0;
    /// As a phone counts: the level of its interfaces.
    virtual int OsVersion() const = 0;
    /// 0 when unknown.
    virtual float ScreenDpi() const = 0;
    virtual bool IsAppInstalled(const std::string& package) const = 0;
    /// Changes arrive as "OnInternetAvailabilityChanged".
    virtual bool IsInternetAvailable() const = 0;

    /// Answers "OnNativeAlertClicked".
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
    virtual void Haptic(HapticType type) = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    /// Both answer "OnShareSuccess" or "OnShareFailed".
    virtual void ShareTo(ShareType type, const std::string& title, const std::string& message,
                         const std::string& imagePath) = 0;
    virtual void ShareLink(ShareType type, const std::string& title, const std::string& url) = 0;
    virtual void SendSupportMail(const std::string& title, const std::string& message,
                                 const std::string& recipient) = 0;
    virtual void SendSupportFile(const std::string& filePath, const std::string& title) = 0;

    /// A reminder replaces an earlier one with its id. `iconColor` is 0xRRGGBB.
    virtual void ScheduleLocalNotifications(const ReminderBatch& batch, int iconColor) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelLocalNotification(int id) = 0;
    /// 0 when no reminder started the game.
    virtual int LaunchedFromLocalNotificationType() const = 0;
    virtual void ClearLaunchedFromLocalNotificationType() = 0;

    virtual bool IsFromBackground() const = 0;
    virtual void ClearFromBackgroundFlag() = 0;
    virtual void SendAppToBackground() = 0;
    virtual void RestartApp() = 0;

    virtual bool CheckStoragePermission() const = 0;
    /// Answers "OnPermissionRequested".
    virtual void RequestStoragePermission() = 0;
    /// Free bytes.
    virtual int64_t StorageSize() const = 0;

    virtual bool IsPlatformServiceSignedIn() const = 0;
    /// Answers "OnPlatformServiceSignedIn".
    virtual void SignInToPlatformService(bool silent) = 0;
    virtual void SignOutPlatformService() = 0;
    /// Both answer "OnGoogleCloudSaveFinished".
    virtual void WriteCloudSave(const std::string& name, const std::string& data, const std::string& description) = 0;
    virtual void LoadCloudSave(const std::string& name) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void PostToLeaderboard(const std::string& id, int64_t score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
};

}  // namespace gb
