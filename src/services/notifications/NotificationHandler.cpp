/*
 * Stands between the game and the notification manager. Going out, it schedules four reminders
 * with delays from the configuration; coming in, it receives push data through the callback that
 * Init registers, and turns it into alerts or a gift claim. Init has to run first, because it sets
 * the main handle that scheduling, receiving and alerts rely on. Update passes the game's frames
 * on as a slow tick.
 */
#include "services/notifications/NotificationHandler.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "engine/core/ParseText.h"
#include "services/notifications/NotificationManager.h"

namespace gb {

namespace {

constexpr float TICK_SECONDS = 1;
constexpr int REMINDER_TYPE = 1;
constexpr char OPEN_STORE_LINK[] = "orvel://openStore";

// The texts are looked up when the reminder is added, so a reminder carries the wording of that
// moment.
void AddReminder(int id, CopyEnum title, CopyEnum message, double delay) {
    Orvel::Notif().AddLocalNotification(id, REMINDER_TYPE, Orvel::Copy().GetCopy(title), Orvel::Copy().GetCopy(message),
                                        delay);
}

}  // namespace

void NotificationHandler::Init(Main& inMain) {
    main = &inMain;
    Orvel::Notif().Initialize(
        *main->gameSupport->nativeWrapper, [this](const PushNotifData& data) { return OnReceiveData(data); },
        AppConfig::Instance().GetNotificationBackgroundColor(), "orvelframework.channel.id", "OrvelFrameworkChannel");
}

void NotificationHandler::Update(float dtSec) {
    // Frames add up until a full second is reached, and the excess is dropped. Frames of 0.4 s
    // reach 1.2 on the third, which ticks and starts again from 0, so ticks are never less than a
    // second of summed frame time apart.
    dtBuff += dtSec;
    if (dtBuff < TICK_SECONDS) return;
    dtBuff = 0;
    Orvel::Notif().Update();
}

void NotificationHandler::ScheduleLocalNotification() {
    // Cancelling comes before the setting is read, so a call made after notifications were turned
    // off still removes the old reminders. It also keeps repeated calls from piling them up.
    CancelAllLocalNotification();
    if (!main->userData.userSetting.notifOn) return;
    using enum CopyEnum;
    const LocalNotificationConfig& delays = main->gameConfig.localNotificationConfig;
    // The ids 1 to 4 keep the reminders apart, and each delay is in seconds.
    AddReminder(1, PN_DAILYNOTIF_2HOUR_HEADER, PN_DAILYNOTIF_2HOUR_DESC, delays.twoHourNotifInSecond);
    AddReminder(2, PN_DAILYNOTIF_8HOUR_HEADER, PN_DAILYNOTIF_8HOUR_DESC, delays.eightHourNotifInSecond);
    AddReminder(3, PN_DAILYNOTIF_1DAY_HEADER, PN_DAILYNOTIF_1DAY_DESC, delays.oneDaysNotifInSecond);
    AddReminder(4, PN_DAILYNOTIF_3DAY_HEADER, PN_DAILYNOTIF_3DAY_DESC, delays.threeDaysNotifInSecond);
    Orvel::Notif().ScheduleLocalNotifications();
}

void NotificationHandler::CancelAllLocalNotification() {
    Orvel::Notif().CancelAllLocalNotifications();
}

void NotificationHandler::OnReceivedLocalNotification(const std::string& type) {
    Alert("Local Notification", type);
}

bool NotificationHandler::OnReceiveData(const PushNotifData& data) {
    // False reports that the data was not handled, and nothing has been shown or claimed. Past
    // this point the answer is true, even for a type that is ignored or a gift that is dropped.
    if (main->gameSupport->HasAnyProcess() || !main->gameReady) return false;
    // Data without a message counts as a local notification, whatever its type says.
    if (data.message.empty()) {
        OnReceivedLocalNotification("");
        return true;
    }
    const std::string prefix = Format("Subtitle: {0} Body: {1}", data.subtitle, data.message);
    switch (data.type) {
        case PushNotifType::None: Alert(data.title, prefix + " Type: Received Push Notif Type Notif only"); break;
        case PushNotifType::URL: Alert(data.title, prefix + " Type: Received Push Notif Type URL " + data.url); break;
        case PushNotifType::HelpshiftSupport:
            Alert(data.title, prefix + " Received Push Notif Type Helpshift Support");
            break;
        case PushNotifType::Gift:
        case PushNotifType::GiftURL: HandOutGift(data, prefix); break;
        case PushNotifType::Ignored: break;
    }
    return true;
}

void NotificationHandler::HandOutGift(const PushNotifData& data, const std::string& prefix) {
    // The amount is parsed before anything is shown, so a gift with an unreadable amount gives
    // neither an alert nor a claim.
    int gift = 0;
    try {
        ParseInto(data.gift, gift);
    } catch (const std::runtime_error& error) {
        // Left unclaimed, so that the sender can mend it.
        Log::Warning("The gift \"{}\" is dropped: {}", data.giftID, error.what());
        return;
    }
    // Both kinds show the amount; GiftURL adds the address to the text.
    Alert(data.title, data.type == PushNotifType::Gift
                          ? Format("{0} Type: Received Push Notif Gift {1}", prefix, gift)
                          : Format("{0} Received Push Notif Type Gift {1} Url {2}", prefix, gift, data.url));
    // Comes last, so that a gift is claimed only after its amount was read and the alert
    // requested.
    Orvel::Notif().ClaimGiftID(data.giftID);
}

void NotificationHandler::ParseDeepLinkData(const std::string& url, bool fromPushNotification) {
    const std::string lowered = ToLower(url);
    // A prefix is enough here, so text after the store link does not matter, but its case does.
    // The flag changes only the wording of the alert.
    if (url.starts_with(OPEN_STORE_LINK)) {
        Alert("DeepLink", fromPushNotification ? "Opening Store from push notifications" : "Opening Store from IAM");
    } else if (lowered.starts_with("http://") || lowered.starts_with("https://")) {
        Activity::Instance().OpenUrl(url);
    } else {
        Log::Warning("A message's link is not a web address, and is not opened.");
    }
}

void NotificationHandler::Alert(const std::string& title, const std::string& message) const {
    main->gameSupport->nativeWrapper->ShowAlert(title, message);
}

}  // namespace gb
