/*
 * Holds two independent flows that share the save. Reminders gather in a batch, go to the device
 * together, and leave their ids in the save so that a later run can still cancel them. Push
 * messages become PushNotifData, wait in cacheData, and are offered to the game's callback on
 * every Update until it takes them or their gift is claimed. Initialize comes first, as it
 * supplies the wrapper and the callback that both flows call.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>

#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "services/config/FirebaseManager.h"
#include "services/tracking/TrackingManager.h"

namespace gb {

namespace {

constexpr char LOCAL_NOTIF_ID_KEY[] = "LocalNotifKey";
constexpr char PUSH_NOTIF_KEY[] = "PushNotifKey";

// A gift outranks a link, and a link outranks the origin: a message with giftID and url is
// GiftURL, even when it comes from helpshift.
PushNotifType TypeOf(const PushNotifData& push) {
    if (!push.giftID.empty()) return push.url.empty() ? PushNotifType::Gift : PushNotifType::GiftURL;
    if (!push.url.empty()) return PushNotifType::URL;
    return push.origin == "helpshift" ? PushNotifType::HelpshiftSupport : PushNotifType::None;
}

}  // namespace

void NotificationManager::Initialize(NativeWrapper& inNativeWrapper, OnReceiveData inOnReceiveData,
                                     int inNotifIconColor, const std::string& androidChannelId,
                                     const std::string& androidChannelName) {
    nativeWrapper = &inNativeWrapper;
    onReceiveData = std::move(inOnReceiveData);
    notifIconColor = inNotifIconColor;
    notificationGift = Orvel::Save().GetData<NotificationGift>(PUSH_NOTIF_KEY).value_or(NotificationGift());
    notificationSchedule =
        Orvel::Save().GetData<NotificationSchedule>(LOCAL_NOTIF_ID_KEY).value_or(NotificationSchedule());
    // Replaces the whole batch, so reminders added before Initialize would be lost.
    localNotificationWrapper = {.androidChannelId = androidChannelId, .androidChannelName = androidChannelName};
    initialized = true;
}

void NotificationManager::AddLocalNotification(int id, int type, const std::string& title, const std::string& message,
                                               double delay) {
    LocalNotificationWrapper& batch = localNotificationWrapper;
    batch.ids.push_back(id);
    batch.types.push_back(type);
    batch.titles.push_back(title);
    batch.messages.push_back(message);
    batch.delays.push_back(delay);

    // A known id is already in the save, so it needs no second write; the batch has taken the
    // reminder by now either way.
    if (std::ranges::count(notificationSchedule.scheduledID, id) > 0) return;
    notificationSchedule.scheduledID.push_back(id);
    Orvel::Save().SetData(LOCAL_NOTIF_ID_KEY, notificationSchedule);
}

void NotificationManager::ScheduleLocalNotifications() {
    LocalNotificationWrapper& batch = localNotificationWrapper;
    if (batch.titles.empty()) return;
    nativeWrapper->ScheduleLocalNotifications(batch, notifIconColor);
    // Empties the lists but carries the channel over, as Initialize sets it just once.
    batch = {.androidChannelId = batch.androidChannelId, .androidChannelName = batch.androidChannelName};
}

void NotificationManager::CancelAllLocalNotifications() {
    // The list also holds ids from earlier runs, and it keeps them after the cancel.
    for (const int id : notificationSchedule.scheduledID) nativeWrapper->CancelLocalNotificationWithId(id);
}

std::string NotificationManager::GetDataFromDictionary(const TextMap& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? "" : found->second;
}

void NotificationManager::ProcessPushNotif(const TextMap& data) {
    const auto read = [&](const char* key) { return GetDataFromDictionary(data, key); };
    PushNotifData push{read("giftID"),   read("url"),  read("gift"),  read("title"),
                       read("subtitle"), read("body"), read("origin")};
    // Set before the duplicate check below, because the comparison of two messages includes the
    // type.
    push.type = TypeOf(push);
    if (!IsClaimed(push.giftID) && std::ranges::count(cacheData, push) == 0) cacheData.push_back(std::move(push));
}

void NotificationManager::Update() {
    if (initialized && waitingForToken) PassOnToken();
    // Two messages that differ may carry one gift, and both be queued before it is claimed.
    std::erase_if(cacheData,
                  [this](const PushNotifData& push) { return IsClaimed(push.giftID) || onReceiveData(push); });
}

void NotificationManager::PassOnToken() {
    const std::string& token = Orvel::Firebase().GetDeviceToken();
    // waitingForToken stays set, so the next Update tries again.
    if (token.empty()) return;
    Orvel::Tracking().SetDeviceToken(token);
    Orvel::Tracking().RegisterHelpshiftNotification(token);
    waitingForToken = false;
}

bool NotificationManager::IsClaimed(const std::string& giftID) const {
    // Messages without a gift have an empty id and must not count as claimed, or they would be
    // dropped.
    return !giftID.empty() && std::ranges::count(notificationGift.processedID, giftID) > 0;
}

void NotificationManager::ClaimGiftID(const std::string& giftID) {
    if (IsClaimed(giftID)) return;
    notificationGift.processedID.push_back(giftID);
    Orvel::Save().SetData(PUSH_NOTIF_KEY, notificationGift);
}

void NotificationManager::ClearProcessedPushData() {
    notificationGift.processedID.clear();
    Orvel::Save().Remove(PUSH_NOTIF_KEY);
}

}  // namespace gb
