#pragma once

#include <string>
#include <vector>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "app/native/NativeWrapper.h"
#include "platform/TextMap.h"

namespace gb {

GB_ENUM(PushNotifType, None, Gift, URL, GiftURL, HelpshiftSupport, Ignored);

struct PushNotifData {
    bool operator==(const PushNotifData&) const = default;

    std::string giftID;
    std::string url;
    std::string gift;
    std::string title;
    std::string subtitle;
    std::string message;
    std::string origin;
    PushNotifType type = PushNotifType::None;
};

struct NotificationSchedule {
    GB_FIELDS(scheduledID);

    /// Every reminder ever scheduled, once each.
    std::vector<int> scheduledID;
};

struct NotificationGift {
    GB_FIELDS(processedID);

    /// The gifts that have been handed out.
    std::vector<std::string> processedID;
};

/// Batches reminders for the device, and keeps push messages until the game takes them.
class NotificationManager : public PersistentSingletonBehaviour<NotificationManager> {
public:
    /// Returns whether it took the message.
    using OnReceiveData = std::function<bool(const PushNotifData&)>;

    /// Keeps `inNativeWrapper`.
    void Initialize(NativeWrapper& inNativeWrapper, OnReceiveData inOnReceiveData, int inNotifIconColor,
                    const std::string& androidChannelId, const std::string& androidChannelName);

    /// `delay` is in seconds.
    void AddLocalNotification(int id, int type, const std::string& title, const std::string& message, double delay);
    /// Hands over those added since the last call.
    void ScheduleLocalNotifications();
    void CancelAllLocalNotifications();

    /// Queues it, unless the same is queued already or its gift has been handed out.
    void ProcessPushNotif(const TextMap& data);
    /// Offers the queue to the game.
    void Update();
    void ClaimGiftID(const std::string& giftID);
    void ClearProcessedPushData();
    /// "" when the key is absent.
    static std::string GetDataFromDictionary(const TextMap& data, const std::string& key);

    bool initialized = false;
    /// While it is set, the device's push token is passed on to the tracking services as soon as there is one.
    bool waitingForToken = false;

private:
    bool IsClaimed(const std::string& giftID) const;
    void PassOnToken();

    NativeWrapper* nativeWrapper = nullptr;
    OnReceiveData onReceiveData;
    int notifIconColor = 0;
    NotificationSchedule notificationSchedule;
    NotificationGift notificationGift;
    LocalNotificationWrapper localNotificationWrapper;
    std::vector<PushNotifData> cacheData;
};

}  // namespace gb
