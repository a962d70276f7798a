/*
 * Passes the game's requests on to the platform's Activity, mostly as one-line forwards through
 * impl. Init sets that pointer and has to come first. The wrapper itself keeps little: the alert
 * flag, the table of app identifiers and the callback for connection changes. Calls that return
 * nothing, such as sign-in or loading a cloud save, just start the work.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Enum.h"
#include "platform/Activity.h"

namespace gb {

// The last name is the number of apps and sizes appURLSchemes. A new app goes before it, and needs
// an entry at the same position in the table that Init fills.
GB_ENUM(AppURLSchemeType, Facebook, Instagram, Twitter, AppURLSchemeType_Count);

// IsAppInstalled hands androidScheme to the activity; it holds a package name, not a URL scheme.
struct AppURLScheme {
    std::string iosScheme;
    std::string androidScheme;
};

using LocalNotificationWrapper = ReminderBatch;

/// The game's way to the device. Answers come back as the activity's messages, which Main receives.
class NativeWrapper {
public:
    // Running it again replaces the callback and clears the alert flag.
    void Init(std::function<void(const std::string&)> inOnInternetAvailabilityChanged);

    // Raises nativeAlertShowing before asking for the alert. Apart from Init nothing in this class
    // lowers it again, so whoever receives the button's message has to do so.
    void ShowAlert(const std::string& title, const std::string& message);
    void ShowNoInternetPopUp() { ShowAlert("No Internet", "No Internet Connection"); }
    bool IsShowingNativeAlert() const { return nativeAlertShowing; }

    bool IsInternetAvailable() const { return impl->IsInternetAvailable(); }
    std::string GetCountryCode() const { return impl->CountryCode(); }
    std::string GetAppVersion() const { return impl->VersionName(); }
    // Built from the numeric version code, whereas GetAppVersion returns the version name as the
    // activity gives it.
    std::string GetBundleAppVersion() const { return DottedVersion(impl->VersionCode()); }
    int GetOSVersion() const { return impl->OsVersion(); }
    // A fixed answer; the device is not asked.
    bool GetJailbreakStatus() const { return false; }
    bool IsAppInstalled(AppURLSchemeType app) const;

    void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath) {
        impl->ShareTo(type, title, message, imagePath);
    }
    // The share type is fixed to LinkOnly, and no image is passed.
    void ShareLink(const std::string& title, const std::string& url) {
        impl->ShareLink(ShareType::LinkOnly, title, url);
    }
    void SendSupportMail(const std::string& title, const std::string& message, const std::string& recipient) {
        impl->SendSupportMail(title, message, recipient);
    }
    void SendSupportFile(const std::string& path, const std::string& title) { impl->SendSupportFile(path, title); }
    void RateApp();

    void ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int iconColor) {
        impl->ScheduleLocalNotifications(batch, iconColor);
    }
    void CancelAllLocalNotification() { impl->CancelAllNotifications(); }
    void CancelLocalNotificationWithId(int id) { impl->CancelLocalNotification(id); }
    // Reading does not clear the value here. A caller that wants to act on a launch once has to
    // call the clearing method below too.
    int GetLaunchedFromLocalNotificationType() const { return impl->LaunchedFromLocalNotificationType(); }
    void ClearLaunchedFromLocalNotificationType() { impl->ClearLaunchedFromLocalNotificationType(); }

    bool IsFromBackground() const { return impl->IsFromBackground(); }
    void ClearFromBackgroundFlag() { impl->ClearFromBackgroundFlag(); }
    void SendAppToBackground() { impl->SendAppToBackground(); }
    void RestartApp() { impl->RestartApp(); }
    void Haptic(HapticType type) { impl->Haptic(type); }

    bool CheckStoragePermission() const { return impl->CheckStoragePermission(); }
    void RequestStoragePermission() { impl->RequestStoragePermission(); }
    int64_t GetStorageSize() const { return impl->StorageSize(); }

    bool IsPlatformServiceSignedIn() const { return impl->IsPlatformServiceSignedIn(); }
    void SignInToPlatformService(bool silentSignIn) { impl->SignInToPlatformService(silentSignIn); }
    void SignOutPlatformService() { impl->SignOutPlatformService(); }
    // The activity also gets a readable local date and time for the save, which the wrapper adds.
    void WriteGoogleCloudSave(const std::string& name, const std::string& data);
    // Nothing is returned: the data arrives as one of the activity's messages.
    void LoadGoogleCloudSave(const std::string& name) { impl->LoadCloudSave(name); }
    void ShowLeaderboard() { impl->ShowLeaderboard(); }
    void PostToLeaderboard(const std::string& id, int64_t score) { impl->PostToLeaderboard(id, score); }
    void ShowAchievement() { impl->ShowAchievements(); }
    void UnlockAchievement(const std::string& id) { impl->UnlockAchievement(id); }
    /// No platform that the game runs on allows it.
    void ResetAllAchievements() {}

    /// 1100500001 is "1.10.5.0.1". A shorter code counts as having zeros in front.
    static std::string DottedVersion(int versionCode);

    // Not owned. Points to the activity's single instance from Init on, and is null before.
    Activity* impl = nullptr;
    // Indexed by AppURLSchemeType. The strings are empty until Init.
    std::array<AppURLScheme, static_cast<size_t>(AppURLSchemeType::AppURLSchemeType_Count)> appURLSchemes;
    /// From an alert's request until Main is told that its button was pressed.
    bool nativeAlertShowing = false;
    // Stored here for others to call; the wrapper does not call it itself.
    std::function<void(const std::string&)> onInternetAvailabilityChanged;
};

}  // namespace gb
