/*
 * Answers the game's questions about its host and carries out its requests with what a desktop can
 * offer. Plain questions return a value at once, while sign-in and the storage permission report
 * their outcome through Send, as a named callback with a text. Scores and achievements become
 * dialogs in a queue that routines work through over the frames. Reminders, the games account and
 * calls to the machine itself are passed on to the members that keep them.
 */
#pragma once

#include <deque>
#include <filesystem>

#include "engine/flow/Routine.h"
#include "platform/Activity.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/PlayerAccount.h"
#include "platform/desktop/ReminderBook.h"

namespace gb {

class AlertDialog;

/// The activity's twin on a desktop. Make it after the engine; it may outlive it. Esc is the back button.
class DesktopActivity final : public Activity, public Tracked {
public:
    DesktopActivity(std::filesystem::path dataFolder, const DesktopSettings& settings, Desktop desktop);

    /// Sends one of Main's callbacks at the start of the next frame.
    void Send(std::string callback, std::string value);
    const ReminderBook& Reminders() const { return reminders; }

    std::filesystem::path PersistentDataPath() const override { return dataFolder; }
    std::string DeviceModel() const override;
    std::string DeviceUniqueId() const override;
    std::string CountryCode() const override;
    std::string VersionName() const override { return GEARBOUT_VERSION; }
    int VersionCode() const override;
    /// That of a phone which can do all that the desktop does.
    int OsVersion() const override { return 30; }
    float ScreenDpi() const override { return 0; }
    bool IsAppInstalled(const std::string& package) const override;
    bool IsInternetAvailable() const override { return desktop.isOnline(); }

    void ShowAlert(const std::string& title, const std::string& message) override;
    void Haptic(HapticType type) override { desktop.rumble(type); }

    // The result of Open is dropped here, so the game isn't told when a link fails to open.
    void OpenUrl(const std::string& url) override { Open(url); }
    void ShareTo(ShareType type, const std::string& title, const std::string& message,
                 const std::string& imagePath) override;
    void ShareLink(ShareType type, const std::string& title, const std::string& url) override;
    void SendSupportMail(const std::string& title, const std::string& message, const std::string& recipient) override;
    void SendSupportFile(const std::string& filePath, const std::string& title) override;

    void ScheduleLocalNotifications(const ReminderBatch& batch, int color) override {
        reminders.Schedule(batch, color);
    }
    void CancelAllNotifications() override { reminders.CancelAll(); }
    void CancelLocalNotification(int id) override { reminders.Cancel(id); }
    /// With `remindersStartGame`, the last reminder that came due while the game was closed.
    int LaunchedFromLocalNotificationType() const override { return launchReminderType; }
    // Puts back 0, the value ReminderBook::TakeDue also gives for "none due". Reading the type
    // doesn't clear it, so the game has to call this once it has dealt with the reminder.
    void ClearLaunchedFromLocalNotificationType() override { launchReminderType = 0; }

    bool IsFromBackground() const override { return fromBackground; }
    void ClearFromBackgroundFlag() override { fromBackground = false; }
    void SendAppToBackground() override { desktop.minimise(); }
    void RestartApp() override;

    bool CheckStoragePermission() const override;
    // Nothing is asked of the player: the present state is looked up at once and sent back as "1"
    // or "0".
    void RequestStoragePermission() override { Send("OnPermissionRequested", CheckStoragePermission() ? "1" : "0"); }
    int64_t StorageSize() const override;

    bool IsPlatformServiceSignedIn() const override { return account.IsSignedIn(); }
    // The account changes at once and only the news of it waits for the next frame, so
    // IsPlatformServiceSignedIn may already be true before the callback arrives. The callback's
    // value is the player's id, or "0" on failure.
    void SignInToPlatformService(bool) override { Send("OnPlatformServiceSignedIn", account.SignIn()); }
    void SignOutPlatformService() override { account.SignOut(); }
    void WriteCloudSave(const std::string& name, const std::string& data, const std::string& description) override;
    void LoadCloudSave(const std::string& name) override;
    // The text is made when the dialog is queued, so a score posted while it waits won't appear in
    // it.
    void ShowLeaderboard() override { QueueDialog({"Best scores", account.DescribeScores()}); }
    void PostToLeaderboard(const std::string& id, int64_t score) override { account.PostScore(id, score); }
    void ShowAchievements() override { QueueDialog({"Achievements", account.DescribeAchievements()}); }
    void UnlockAchievement(const std::string& id) override { account.Unlock(id); }

private:
    struct Dialog {
        std::string title;
        std::string message;
        bool isAlert = false;
    };

    // Adds at the back, which keeps dialogs in the order in which they were asked for.
    void QueueDialog(Dialog dialog) { dialogs.push_back(std::move(dialog)); }
    Routine ShowDialogs();
    Routine WatchBackKey();
    Routine WatchNetwork();
    bool Open(const std::string& target);
    void AnswerShare(ShareType type, bool shared);

    std::filesystem::path dataFolder;
    Desktop desktop;
    ReminderBook reminders;
    PlayerAccount account;
    std::deque<Dialog> dialogs;
    Handle<AlertDialog> shownDialog;
    // Has no default, so the constructor must set it. It stands after `reminders` because members
    // are initialised in the order of declaration, and the book is therefore ready by then.
    int launchReminderType;
    bool fromBackground = false;
};

}  // namespace gb
